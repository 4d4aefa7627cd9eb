// The main menu: its frame, picture, banner and buttons, the end of the
// program, and the reference window it opens.

#include "app/Form6.h"

#include "app/Form3.h"
#include "toolkit/AppTitle.h"
#include "toolkit/DesignControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/ProcessEnd.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace esp;

namespace {

int ColourDistance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The push buttons in the order Tab visits them, starting at `first`.
QList<QWidget*> TabOrderFrom(QWidget* first)
{
    QList<QWidget*> order{first};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if (qobject_cast<QPushButton*>(w) && (w->focusPolicy() & Qt::TabFocus))
            order.append(w);
    return order;
}

QList<Form3*> ReferenceWindows()
{
    QList<Form3*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form3*>(w))
            found.append(form);
    return found;
}

}  // namespace

class Form6Test : public QObject {
    Q_OBJECT

    int ends_ = 0;

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        SetEndProgramHandler([this] { ++ends_; });
    }
    void init() { ends_ = 0; }
    void cleanup() { DestroyAllWindows(); }
    void cleanupTestCase() { SetEndProgramHandler({}); }

    void frameIsFixedCentredAndTitled()
    {
        Form6& menu = Window<Form6>();
        QCOMPARE(menu.size(), TwipsSize(14100, 8415));
        QCOMPARE(menu.minimumSize(), menu.maximumSize());
        QCOMPARE(menu.windowTitle(), ApplicationTitle());
        const Qt::WindowFlags flags = menu.windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Centred; wider than the screen (the test's screen is 800 pixels
        // wide), it keeps its left edge and its title bar on the screen.
        const QRect area = menu.screen()->availableGeometry();
        QVERIFY(std::abs(menu.geometry().center().y() - area.center().y()) <= 1);
        if (menu.frameGeometry().width() <= area.width())
            QVERIFY(std::abs(menu.geometry().center().x() - area.center().x()) <= 1);
        else
            QCOMPARE(menu.frameGeometry().left(), area.left());
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("Command1") << "Command1"
                                  << "Mass stopping power" << QRect(840, 3960, 3975, 855) << "";
        QTest::newRow("Command2") << "Command2"
                                  << "Restricted mass collision stopping power" << QRect(840, 5040, 3975, 855) << "";
        QTest::newRow("Command3") << "Command3"
                                  << "Exit" << QRect(840, 6960, 1200, 600) << " bye ";
        QTest::newRow("Command4") << "Command4"
                                  << "Data sources, Reference" << QRect(840, 6120, 3975, 615) << "";
    }
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(QString, toolTip);
        auto* button = Window<Form6>().findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(button->toolTip(), toolTip);
        QCOMPARE(button->font().family(), TimesNewRoman);
        QCOMPARE(button->font().pointSizeF(), 15.75);
        QCOMPARE(button->palette().color(QPalette::Button), QColor(255, 255, 192));
    }

    void longCaptionWrapsInsteadOfBeingCutOff()
    {
        Form6& menu = Window<Form6>();
        QPushButton* button = menu.Command2;
        const QFontMetrics metrics(button->font());
        // One line would not fit; the caption must not be shown as one clipped line.
        QVERIFY(metrics.horizontalAdvance(button->text()) > button->width());
        const QImage picture = button->grab().toImage();
        auto darkRows = [&] {
            QList<int> rows;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qGray(picture.pixel(x, y)) < 80) {
                        rows.append(y);
                        break;
                    }
            return rows;
        }();
        QVERIFY(!darkRows.isEmpty());
        // Ink on two lines reaches further than one line of text is high.
        QVERIFY(darkRows.last() - darkRows.first() > metrics.height());
    }

    void focusStartsOnMassStoppingPowerAndTabFollowsTheButtons()
    {
        Form6& menu = Window<Form6>();
        ShowWindow(menu);
        QCOMPARE(menu.focusWidget(), menu.Command1);
        const QList<QWidget*> expected{menu.Command1, menu.Command2, menu.Command3, menu.Command4, menu.LibraryButton};
        QCOMPARE(TabOrderFrom(menu.Command1), expected);
    }

    void backgroundIsThePhotographAtItsOwnSizeFromTheTopLeft()
    {
        const QImage photograph(QStringLiteral(":/assets/MenuBackground.bmp"));
        QCOMPARE(photograph.size(), QSize(1128, 636));
        if (TwipsToPixels(15) != 1)
            QSKIP("pixel comparison needs 96 dots per inch");
        const QImage shown = Window<Form6>().grab().toImage();
        // Corners and open spots, away from the banner and the buttons.
        for (const QPoint p : {QPoint(0, 0), QPoint(939, 0), QPoint(939, 560), QPoint(0, 560), QPoint(600, 450),
                               QPoint(400, 30), QPoint(30, 230)})
            QVERIFY2(ColourDistance(shown.pixelColor(p), photograph.pixelColor(p)) <= 2,
                     qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
    }

    void bannerShowsTheTitleTwiceInRedAndYellow()
    {
        Form6& menu = Window<Form6>();
        struct Copy {
            QLabel* label;
            QColor colour;
            QPoint twips;
        };
        for (const Copy& copy : {Copy{menu.BannerRed, QColor(255, 0, 0), QPoint(1410, 1530)},
                                 Copy{menu.BannerYellow, QColor(255, 255, 0), QPoint(1440, 1560)}}) {
            QCOMPARE(copy.label->text(), ApplicationName);
            QCOMPARE(copy.label->pos(), TwipsRect(copy.twips.x(), copy.twips.y(), 0, 0).topLeft());
            QVERIFY(copy.label->width() >= TwipsToPixels(11520));
            QVERIFY(copy.label->height() >= TwipsToPixels(1095));
            QVERIFY(copy.label->font().italic());
            QCOMPARE(copy.label->font().pointSizeF(), 48.0);
            QCOMPARE(copy.label->font().family(), TimesNewRoman);
            QCOMPARE(copy.label->palette().color(QPalette::WindowText), copy.colour);
            QVERIFY(!copy.label->autoFillBackground());
        }
        // The yellow copy lies over the red one.
        const QObjectList children = menu.children();
        QVERIFY(children.indexOf(menu.BannerYellow) > children.indexOf(menu.BannerRed));

        // Both colours reach the screen, and the photograph shows between the letters.
        const QImage shown = menu.grab(menu.BannerRed->geometry().united(menu.BannerYellow->geometry())).toImage();
        int red = 0;
        int yellow = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                red += ColourDistance(c, QColor(255, 0, 0)) <= 40;
                yellow += ColourDistance(c, QColor(255, 255, 0)) <= 40;
            }
        const int area = shown.width() * shown.height();
        QVERIFY2(red > 100, qPrintable(QString::number(red)));
        QVERIFY2(yellow > red, qPrintable(QString::number(yellow)));
        QVERIFY(red + yellow < area / 2);
    }

    void exitEndsTheProgram()
    {
        Form6& menu = Window<Form6>();
        ShowWindow(menu);
        Window<Form3>();  // other windows make no difference
        QTest::mouseClick(menu.Command3, Qt::LeftButton);
        QCOMPARE(ends_, 1);
    }

    void closingTheMenuThroughItsFrameEndsTheProgram()
    {
        Form6& menu = Window<Form6>();
        ShowWindow(menu);
        QVERIFY(menu.close());
        QCOMPARE(ends_, 1);
    }

    void dataSourcesShowsOneReferenceWindowAndKeepsTheMenu()
    {
        Form6& menu = Window<Form6>();
        ShowWindow(menu);
        QTest::mouseClick(menu.Command4, Qt::LeftButton);
        Form3* first = ExistingWindow<Form3>();
        QVERIFY(first);
        QTest::mouseClick(menu.Command4, Qt::LeftButton);
        QCOMPARE(ReferenceWindows(), QList<Form3*>{first});
        QVERIFY(first->isVisible());
        QVERIFY(menu.isVisible());
        QCOMPARE(ends_, 0);
    }

    void referenceClosedThroughItsFrameIsCreatedAgain()
    {
        Form6& menu = Window<Form6>();
        ShowWindow(menu);
        QTest::mouseClick(menu.Command4, Qt::LeftButton);
        QPointer<Form3> first = ExistingWindow<Form3>();
        QVERIFY(first);
        first->close();
        QTRY_VERIFY(first.isNull());
        QVERIFY(!ExistingWindow<Form3>());

        QTest::mouseClick(menu.Command4, Qt::LeftButton);
        Form3* second = ExistingWindow<Form3>();
        QVERIFY(second);
        QVERIFY(second->isVisible());
        QCOMPARE(ReferenceWindows().size(), 1);
        QCOMPARE(second->windowTitle(), QStringLiteral("    Data reference"));
    }

    void closeHidesTheReferenceOnly()
    {
        Form6& menu = Window<Form6>();
        ShowWindow(menu);
        QTest::mouseClick(menu.Command4, Qt::LeftButton);
        Form3& reference = Window<Form3>();
        QTest::mouseClick(reference.Command1, Qt::LeftButton);
        QVERIFY(!reference.isVisible());
        QCOMPARE(ExistingWindow<Form3>(), &reference);  // hidden, not discarded
        QVERIFY(menu.isVisible());
        QTest::mouseClick(menu.Command4, Qt::LeftButton);
        QCOMPARE(ExistingWindow<Form3>(), &reference);
        QVERIFY(reference.isVisible());
    }
};

QTEST_MAIN(Form6Test)
#include "Form6Test.moc"
