// The data reference and the glossary: their frames, every text with its font,
// colour and place, the bullets, and the Close button.

#include "app/Form3.h"
#include "app/Form4.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace esp;

namespace {

StaticTextWindow& WindowNamed(const QString& name)
{
    if (name == QLatin1String("Form3"))
        return Window<Form3>();
    return Window<Form4>();
}

QList<QLabel*> LabelsWithText(const QWidget& window, const QString& text)
{
    QList<QLabel*> found;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == text)
            found.append(label);
    return found;
}

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);

}  // namespace

class StaticTextWindowsTest : public QObject {
    Q_OBJECT

    void addText(const char* window, const QString& text, double points, const QColor& colour, QRect twips)
    {
        QTest::addRow("%s: %s", window, qPrintable(text))
            << QString::fromLatin1(window) << text << points << colour << twips;
    }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void cleanup() { DestroyAllWindows(); }

    void frames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("twips");
        QTest::newRow("Form3") << "Form3"
                               << "    Data reference" << QSize(10260, 4515);
        QTest::newRow("Form4") << "Form4"
                               << "   Meaning of the term" << QSize(10260, 6210);
    }
    void frames()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, twips);
        StaticTextWindow& form = WindowNamed(window);
        QCOMPARE(form.windowTitle(), caption);
        QCOMPARE(form.size(), TwipsSize(twips.width(), twips.height()));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(form.autoFillBackground());
        const QPoint screenCentre = form.screen()->availableGeometry().center();
        QVERIFY((form.geometry().center() - screenCentre).manhattanLength() <= 2);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QRect>("twips");

        addText("Form3", "Reference", 15.75, Black, {600, 240, 1245, 345});
        addText("Form3", "Stopping-power and range tables for electrons, protons, and Helium ions.", 14.25, Black,
                {840, 720, 8220, 315});
        addText("Form3", "M. J. Berger, J. S. Coursey, M. A. Zucker and J. Chang", 14.25, Black,
                {840, 1080, 4635, 315});
        addText("Form3", "NIST standard reference database 124, NISTIR 4999, (2017).", 14.25, Black,
                {840, 1440, 6915, 315});
        addText("Form3", "ICRU Report 37 : Stopping powers for electrons and positrons.. ICRU, (1984).", 14.25, Black,
                {840, 2040, 8940, 315});
        addText("Form3", "Electron Stopping Powers: a desktop calculator of", 14.25, Black, {840, 2760, 7095, 315});
        addText("Form3", "stopping powers, csda ranges and radiation yields.", 14.25, Black, {840, 3120, 6525, 315});
        addText("Form3", "The Electron Stopping Powers developers.", 14.25, Black, {840, 3480, 5040, 315});
        addText("Form3", "User documentation (README), (2026).", 14.25, Black, {840, 3840, 5055, 315});

        addText("Form4", "meaning of the term", 18, Black, {360, 240, 2895, 405});
        addText("Form4", "(cited from ICRU 37)", 14.25, Black, {3720, 300, 2430, 315});
        addText("Form4", "collision stopping power", 14.25, Blue, {360, 840, 2760, 315});
        addText("Form4", "the average energy loss per unit pathlength due to inelastic Coulomb collisions.", 14.25,
                Black, {720, 1200, 8775, 315});
        addText("Form4", "radiative stopping power", 14.25, Blue, {360, 1800, 2760, 315});
        addText("Form4", "the average energy loss per init pathlength due to the emission of bremsstrahlung ", 14.25,
                Black, {720, 2160, 9030, 315});
        addText("Form4", "in the field of the atomic nucleus and of the atomic electrons.", 14.25, Black,
                {720, 2520, 6795, 315});
        addText("Form4", "csda range (continuous-slowing-down-approximation)", 14.25, Blue, {360, 3120, 6045, 315});
        addText("Form4", "the average pathlength traveled by an electron as it slows down from an initial", 14.25,
                Black, {720, 3480, 8595, 315});
        addText("Form4", "energy to a final energy.", 14.25, Black, {720, 3840, 2655, 315});
        addText("Form4", "radiation yield (bremsstrahlung efficiency)", 14.25, Blue, {360, 4440, 4665, 315});
        addText("Form4", "the fraction of the initial energy of an electron that is converted to bremsstrahlung", 14.25,
                Black, {720, 4800, 9030, 315});
        addText("Form4", "energy as the electron slows down to rest.", 14.25, Black, {720, 5160, 4695, 315});
    }
    void texts()
    {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(QColor, colour);
        QFETCH(QRect, twips);
        const QList<QLabel*> labels = LabelsWithText(WindowNamed(window), text);
        QCOMPARE(labels.size(), 1);
        const QLabel& label = *labels.first();
        const QRect design = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
        QCOMPARE(label.pos(), design.topLeft());
        QVERIFY(label.width() >= design.width());
        QVERIFY(label.height() >= design.height());
        QCOMPARE(label.font().family(), TimesNewRoman);
        QCOMPARE(label.font().pointSizeF(), points);
        QVERIFY(!label.font().italic());
        QCOMPARE(label.palette().color(QPalette::WindowText), colour);
        QVERIFY(!label.autoFillBackground());
        QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
        // The whole line is shown on one line, nothing cut off at the box's edge.
        const QFontMetrics metrics(label.font());
        QVERIFY2(metrics.horizontalAdvance(text) <= label.width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(metrics.horizontalAdvance(text)).arg(label.width())));
        QVERIFY(metrics.height() <= label.height());
        QVERIFY(label.geometry().right() < label.parentWidget()->width());
    }

    void noOtherTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("lines");
        QTest::newRow("Form3") << "Form3" << 9;
        QTest::newRow("Form4") << "Form4" << 13;
    }
    void noOtherTexts()
    {
        QFETCH(QString, window);
        QFETCH(int, lines);
        QCOMPARE(WindowNamed(window).findChildren<QLabel*>().size(), lines);
        QCOMPARE(WindowNamed(window).findChildren<QPushButton*>().size(), 1);
    }

    void closeButtons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("points");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Form3") << "Form3" << 15.75 << QRect(8160, 3720, 1335, 495);
        QTest::newRow("Form4") << "Form4" << 14.25 << QRect(8880, 5520, 975, 495);
    }
    void closeButtons()
    {
        QFETCH(QString, window);
        QFETCH(double, points);
        QFETCH(QRect, twips);
        const QPushButton* button = WindowNamed(window).Command1;
        QCOMPARE(button->objectName(), QStringLiteral("Command1"));
        QCOMPARE(button->text(), QStringLiteral("Close"));
        QCOMPARE(button->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(button->font().pointSizeF(), points);
        QCOMPARE(button->palette().color(QPalette::Button), QColor(255, 255, 192));
    }

    void closeHidesItsOwnWindowOnly_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("other");
        QTest::newRow("Form3") << "Form3"
                               << "Form4";
        QTest::newRow("Form4") << "Form4"
                               << "Form3";
    }
    void closeHidesItsOwnWindowOnly()
    {
        QFETCH(QString, closing);
        QFETCH(QString, other);
        StaticTextWindow& closed = WindowNamed(closing);
        StaticTextWindow& kept = WindowNamed(other);
        ShowWindow(closed);
        ShowWindow(kept);
        QTest::mouseClick(closed.Command1, Qt::LeftButton);
        QVERIFY(closed.isHidden());
        QVERIFY(kept.isVisible());
        QCOMPARE(&WindowNamed(closing), &closed);  // hidden, kept for the next showing
    }

    void showingTheGlossaryAgainKeepsOneCopy()
    {
        Form4& glossary = Window<Form4>();
        ShowWindow(glossary);
        ShowWindow(Window<Form4>());
        QCOMPARE(&Window<Form4>(), &glossary);
        int copies = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            copies += qobject_cast<Form4*>(w) != nullptr;
        QCOMPARE(copies, 1);
        QVERIFY(glossary.isVisible());
    }

    void bulletsAreSmallRedCircles()
    {
        if (TwipsToPixels(15) != 1)
            QSKIP("pixel comparison needs 96 dots per inch");
        const QImage shown = Window<Form3>().grab().toImage();
        for (int top : {840, 2100, 2805}) {
            const QRect bullet = TwipsRect(600, top, 135, 135);
            QCOMPARE(shown.pixelColor(bullet.center()), QColor(255, 0, 0));
            // Round, not square: the corners of its box stay white.
            QCOMPARE(shown.pixelColor(bullet.topLeft()), QColor(Qt::white));
            QCOMPARE(shown.pixelColor(bullet.bottomRight()), QColor(Qt::white));
        }
        // Nothing red elsewhere in the bullet column.
        QCOMPARE(shown.pixelColor(TwipsRect(600, 1500, 135, 135).center()), QColor(Qt::white));
    }
};

QTEST_MAIN(StaticTextWindowsTest)
#include "StaticTextWindowsTest.moc"
