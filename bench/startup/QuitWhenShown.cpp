// Linked into both start-up programs: ends the process as soon as its first
// window has been painted and put on the screen. Qt calls the start-up
// function below when the application object is made, before main goes on.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace {

class QuitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: runs once this repaint, the window's children included,
            // has been painted and flushed to the screen.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

void installQuitWhenShown()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new QuitWhenShown(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installQuitWhenShown)
