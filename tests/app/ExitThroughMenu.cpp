// Linked with the program's own main: drives the program as a user ends it.
// The main menu opens the restricted calculator, the calculator's Exit brings
// the menu back, and the menu's Exit ends the program. The process must end
// there with status 0; under the sanitizers LeakSanitizer then looks at what
// is left, and any report it makes fails the run. Every window shown on the
// way must show the installed icon. Qt calls the start-up function below when
// an application object is made, before main goes on.

#include "app/Form6.h"
#include "calculators/Form7.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

bool exitClicked = false;
bool iconsShown = true;

// The installed icon file drawn at the size of a window frame's icon.
QImage installedIcon(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(ESP_INSTALLED_ICON)).render(&painter);
    return image;
}

bool showsInstalledIcon(const QWidget& window)
{
    const QSize size(32, 32);
    const QImage shown =
        window.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return shown == installedIcon(size);
}

class ExitThroughMenu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget->isWindow() && !showsInstalledIcon(*widget)) {
            std::fprintf(stderr, "the window %s does not show the installed icon\n", qPrintable(widget->objectName()));
            iconsShown = false;
        }
        // Each click waits until the window that was shown has been laid out.
        if (auto* menu = qobject_cast<esp::Form6*>(watched)) {
            ++menuShows_;
            if (menuShows_ == 1)
                clickSoon(menu->Command2);  // "Restricted mass collision stopping power"
            else
                clickSoon(menu->Command3, true);  // "Exit"
        } else if (auto* calculator = qobject_cast<esp::Form7*>(watched)) {
            clickSoon(calculator->Command1);  // the calculator's Exit, back to the menu
        }
        return false;
    }

private:
    static void clickSoon(QPushButton* button, bool endsTheProgram = false)
    {
        QTimer::singleShot(0, button, [button, endsTheProgram] {
            exitClicked = endsTheProgram;
            QTest::mouseClick(button, Qt::LeftButton);
        });
    }

    int menuShows_ = 0;
};

void installExitThroughMenu()
{
    // The options are read under an application object of their own, made and
    // ended before the windows' one.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    app->installEventFilter(new ExitThroughMenu(app));
    // The program must end through the menu's Exit, not in any other way.
    std::atexit([] {
        if (!exitClicked) {
            std::fputs("the program ended before the menu's Exit was clicked\n", stderr);
            std::_Exit(2);
        }
        if (!iconsShown)
            std::_Exit(4);
    });
    // A program that does not end is a failure too, not a hang.
    QTimer::singleShot(60000, app, [] {
        std::fputs("the program did not end after the menu's Exit\n", stderr);
        std::_Exit(3);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitThroughMenu)
