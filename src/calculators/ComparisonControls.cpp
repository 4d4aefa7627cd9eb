/*
 * Builds the comparison controls under a calculator's table list and writes the readout's text.
 * The constructor takes one row's height from the bottom of the list for the check box and the
 * library-menu button, and hides the readout. Check box changes become turnedOn or turnedOff, and
 * a menu pick is stored before libraryChosen is emitted. showLibrary must run for each newly
 * opened library so that library() can fall back to the other data set's library when nothing was
 * picked. showReadout and hideReadout share listBox_, the list's place without a readout, and move
 * the list's bottom up or back.
 */
#include "ComparisonControls.h"

#include "core/LibraryLocation.h"
#include "core/NumberFormat.h"
#include "toolkit/DesignControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <filesystem>

namespace esp {

namespace {

constexpr int RowTwips = 285;          // the check box's line under the list
constexpr int ChoiceWidthTwips = 420;  // the menu button at its right end

// The data set compared with by default: the other one than the open library's.
DataSet otherDataSet(const Library& open)
{
    // A library counts as ICRU 90 only when it has an air origin whose data set name matches; one
    // without an air origin is compared with ICRU 90.
    const bool openIs90 = open.airOrigin() && open.airOrigin()->dataSet == DataSetName(DataSet::Icru90);
    return openIs90 ? DataSet::Icru37 : DataSet::Icru90;
}

// Both pad with spaces up to `width`; longer text is kept whole rather than cut.
QString padded(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }
QString rightAligned(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }

// The readout as lines of fixed-width columns:
//   A: ICRU 37
//   B: ICRU 90
//                   A          B   diff %
//   Collision  1.862E+00  1.870E+00   +0.431
// A value the table has none of reads "---".
QString readoutText(const ComparisonNames& names, const std::vector<ReadoutQuantity>& quantities,
                    const ComparisonRow& row)
{
    // The widths include the gaps between columns: a value such as "1.862E+00" (9 characters)
    // right-aligned in 11 gets two spaces before it.
    constexpr int ValueWidth = 11;
    constexpr int PercentWidth = 9;
    // The label column is as wide as the longest label; for Form1's quantities, "csda range" and
    // "Rad. yield" make it 10.
    int labelWidth = 0;
    for (const ReadoutQuantity& quantity : quantities)
        labelWidth = std::max(labelWidth, static_cast<int>(quantity.label.size()));
    const auto valueText = [](const std::optional<double>& value, NumberPattern pattern) {
        return value ? QString::fromStdString(FormatNumber(*value, pattern)) : QStringLiteral("---");
    };
    QStringList lines{QStringLiteral("A: ") + QString::fromStdString(names.a),
                      QStringLiteral("B: ") + QString::fromStdString(names.b),
                      padded(QString(), labelWidth) + rightAligned(QStringLiteral("A"), ValueWidth)
                          + rightAligned(QStringLiteral("B"), ValueWidth)
                          + rightAligned(QStringLiteral("diff %"), PercentWidth)};
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        QString line = padded(quantities[i].label, labelWidth);
        // A row with fewer values than quantities, such as the empty row after "⇒", still gets one
        // line per quantity with only its label. The line count, and so the readout's height,
        // stays the same.
        if (i < row.values.size()) {
            const ComparedValue& value = row.values[i];
            line += rightAligned(valueText(value.a, quantities[i].pattern), ValueWidth)
                    + rightAligned(valueText(value.b, quantities[i].pattern), ValueWidth)
                    + rightAligned(QString::fromStdString(PercentText(value.percent())), PercentWidth);
        }
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// The error_code form makes an unreadable path count as absent instead of throwing. Anything but a
// regular file, including a folder of that name, fails as UnknownMaterial.
Result<LibraryFile> SameFileIn(const Library& other, const LibraryFile& listed)
{
    const LibraryFile file = other.file(listed.folder, listed.name);
    std::error_code error;
    if (std::filesystem::is_regular_file(file.path(), error))
        return Result<LibraryFile>::success(file);
    return Result<LibraryFile>::failure("The " + LibraryCaption(other).toStdString() + " library in "
                                            + AbsoluteFolder(other).string() + " has no " + file.displayPath()
                                            + " to compare with.",
                                        FailureKind::UnknownMaterial);
}

ComparisonControls::ComparisonControls(QWidget& window, QListWidget& list, const QFont& font)
    : QObject(&window), list_(list)
{
    // The list gives up its last line's height for the check box.
    const QRect box = list.geometry();
    const int row = TwipsToPixels(RowTwips);
    // QRect's bottom is top + height - 1. The list ends at box.bottom() - row - 2, and the check
    // box spans box.bottom() - row + 1 to the old bottom, so a 2-pixel gap separates them.
    listBox_ = QRect(box.left(), box.top(), box.width(), box.height() - row - 2);
    list.setGeometry(listBox_);

    check = AddControl<QCheckBox>(window, "CompareCheck");
    check->setFont(font);
    // The check box stops 4 pixels short of the menu button at the right end.
    check->setGeometry(box.left(), box.bottom() - row + 1, box.width() - TwipsToPixels(ChoiceWidthTwips) - 4, row);
    check->setToolTip(QStringLiteral("Draws the same material from a second library dashed on the charts,\n"
                                     "and shows both values and their difference in percent"));
    // toggled fires for changes made in code as well, except where turnOff blocks it.
    connect(check, &QCheckBox::toggled, this, [this](bool on) { emit on ? turnedOn() : turnedOff(); });

    choice = AddButton(window, "CompareChoice", QStringLiteral("▾"), font, {0, 0, ChoiceWidthTwips, RowTwips});
    choice->setGeometry(box.right() - TwipsToPixels(ChoiceWidthTwips) + 1, box.bottom() - row + 1,
                        TwipsToPixels(ChoiceWidthTwips), row);
    choice->setToolTip(QStringLiteral("The library to compare with"));
    auto* menu = new QMenu(choice);
    menu->setObjectName(QStringLiteral("CompareMenu"));
    AddLibraryChoices(*menu, window, [this](const Library& library, const LibraryChoice&) {
        // A pick replaces any earlier one and is never cleared, so from then on it wins over the
        // default data set, in library() and in the caption.
        chosen_ = library;
        emit libraryChosen();
    });
    choice->setMenu(menu);

    readout = AddControl<QLabel>(window, "CompareReadout");
    readout->setFont(DesignFont(MsGothic, 9.75));
    readout->setTextFormat(Qt::PlainText);
    readout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    readout->setFrameShape(QFrame::Panel);
    readout->setFrameShadow(QFrame::Sunken);
    readout->setMargin(2);
    SetBackgroundColour(*readout, PaleCyan);
    readout->hide();
}

bool ComparisonControls::isOn() const { return check->isChecked(); }

void ComparisonControls::turnOff()
{
    // Blocking toggled keeps turnedOff from being emitted; the caller has already dealt with the
    // failed comparison.
    const QSignalBlocker quiet(check);
    check->setChecked(false);
}

Result<Library> ComparisonControls::library() const
{
    if (chosen_)
        return Result<Library>::success(*chosen_);
    // Until showLibrary has run, usual_ holds the failure "No library is open."
    return usual_;
}

void ComparisonControls::showLibrary(const Library& open)
{
    // The default library is opened again for each call. The caption uses the menu pick if there
    // is one, otherwise this library's caption, and only the bare data set name when opening
    // failed.
    usual_ = OpenChoice({otherDataSet(open), {}});
    const Result<Library> other = library();
    const QString name =
        other.ok() ? LibraryCaption(other.value()) : QString::fromStdString(DataSetName(otherDataSet(open)));
    check->setText(QStringLiteral("Compare with ") + name);
}

void ComparisonControls::showReadout(const ComparisonNames& names, const std::vector<ReadoutQuantity>& quantities,
                                     const ComparisonRow& row)
{
    const QString text = readoutText(names, quantities, row);
    // With Form1's five quantities this gives 2 name lines, 1 header line and 5 value lines: 8
    // lines.
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    if (readout->text() != text)
        readout->setText(text);
    // The layout is redone only when the readout was hidden or its line count changed. A new row
    // with the same quantities only changes the text.
    if (readout->isVisible() && lines == readoutLines_)
        return;
    // The readout's lines and its frame, taken from the bottom of the list.
    readoutLines_ = lines;
    // Height is line spacing × lines, plus the margin and frame on both sides, plus 2. For
    // example, 8 lines at 13 pixels with a 1-pixel frame give 104 + 4 + 2 + 2 = 112.
    const int height =
        QFontMetrics(readout->font()).lineSpacing() * lines + 2 * readout->margin() + 2 * readout->frameWidth() + 2;
    // The list shrinks by the readout's height plus a 2-pixel gap, and the readout fills the freed
    // bottom of listBox_.
    list_.setGeometry(listBox_.adjusted(0, 0, 0, -height - 2));
    readout->setGeometry(listBox_.left(), listBox_.bottom() - height + 1, listBox_.width(), height);
    readout->show();
}

void ComparisonControls::hideReadout()
{
    readout->hide();
    // readoutLines_ keeps its old count, but that cannot skip a layout, because showReadout lays
    // out again whenever the readout is hidden.
    list_.setGeometry(listBox_);
}

}  // namespace esp

// The meta-object code of ComparisonControls, compiled with this file.
#include "moc_ComparisonControls.cpp"
