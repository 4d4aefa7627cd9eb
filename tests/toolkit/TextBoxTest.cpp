// A text box that copies its panel must reach the screen exactly as one whose
// style draws the panel each time, in every state and over every background,
// and where it cannot be sure of that it must let the style draw.

#include "toolkit/TextBox.h"

#include "toolkit/DesignControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/Palette.h"

#include <QLabel>
#include <QLinearGradient>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

using namespace esp;

namespace {

// A window with one box, and whatever a case puts beside or beneath it.
struct BoxWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* box = nullptr;
};

BoxWindow makeWindow(bool copiesItsPanel, const std::function<void(QWidget&)>& beneath)
{
    BoxWindow made;
    made.window->resize(260, 120);
    SetBackgroundColour(*made.window, PaleYellow);
    if (beneath)
        beneath(*made.window);
    made.box = copiesItsPanel ? AddTextBox(*made.window, "Text1") : new QLineEdit(made.window.get());
    made.box->setGeometry(20, 30, 180, 24);
    made.box->setFont(DesignFont(MsPGothic, 9.75));
    made.box->setText(QStringLiteral("1.849E+00"));
    return made;
}

QImage onScreen(QWidget& window)
{
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void copiedPanelsReachTheScreenAsDrawnOnes()
    {
        const struct {
            const char* name;
            std::function<void(QWidget&)> beneath;
            std::function<void(QLineEdit&)> change;
            bool copied;  // whether the box may copy its panel at all
        } cases[] = {
            {"read-only figure", nullptr, [](QLineEdit& box) { box.setReadOnly(true); }, true},
            {"figure replaced", nullptr, [](QLineEdit& box) { box.setText(QStringLiteral("2.112E-01")); }, true},
            {"emptied", nullptr, [](QLineEdit& box) { box.clear(); }, true},
            {"focused", nullptr, [](QLineEdit& box) { box.setFocus(); }, true},
            {"disabled", nullptr, [](QLineEdit& box) { box.setEnabled(false); }, true},
            {"base colour of a value box", nullptr, [](QLineEdit& box) { SetBoxColour(box, PaleCyan); }, true},
            {"narrower", nullptr, [](QLineEdit& box) { box.resize(61, 19); }, true},
            {"on a gradient",
             [](QWidget& window) {
                 QLinearGradient gradient(0, 0, 260, 120);
                 gradient.setColorAt(0, White);
                 gradient.setColorAt(1, Navy);
                 QPalette palette = window.palette();
                 palette.setBrush(QPalette::Window, gradient);
                 window.setPalette(palette);
             },
             nullptr, false},
            {"over a label beneath it",
             [](QWidget& window) {
                 QLabel* label =
                     AddFilledLabel(window, QStringLiteral("under"), window.font(), PaleCyan, {0, 0, 1500, 1200});
                 label->lower();
             },
             nullptr, false},
        };
        for (const auto& each : cases) {
            BoxWindow copying = makeWindow(true, each.beneath);
            BoxWindow drawing = makeWindow(false, each.beneath);
            const std::size_t copiedBefore = PanelsCopiedSoFar();
            QImage shown[2];
            for (BoxWindow* window : {&copying, &drawing}) {
                window->window->show();
                window->window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window->window.get()));
                onScreen(*window->window);
                if (each.change)
                    each.change(*window->box);
                shown[window == &drawing] = onScreen(*window->window);
                window->window->hide();
            }
            QVERIFY2(shown[0] == shown[1], each.name);
            QVERIFY2((PanelsCopiedSoFar() > copiedBefore) == each.copied, each.name);
        }
    }
};

QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
