#include "CalculatorWindow.h"

#include "charts/ChartExport.h"
#include "core/AtomicFile.h"
#include "core/NumberFormat.h"
#include "toolkit/DesignControls.h"
#include "toolkit/FileList.h"
#include "toolkit/Fonts.h"
#include "toolkit/KeyboardOrder.h"
#include "toolkit/ListCopy.h"
#include "toolkit/MessageBox.h"
#include "toolkit/OriginLine.h"
#include "toolkit/SaveDialog.h"
#include "toolkit/TableList.h"
#include "toolkit/TextBox.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace esp {

CalculatorWindow::CalculatorWindow(const Folders& folders)
    : headingFont(DesignFont(TimesNewRoman, 14.25)), captionFont(DesignFont(TimesNewRoman, 12)),
      valueFont(DesignFont(MsGothic, 11.25)), folders_(folders)
{}

void CalculatorWindow::setDesignSize(int widthTwips, int heightTwips)
{
    setFixedSize(TwipsSize(widthTwips, heightTwips));
    // At the left of the screen, so that its chart window fits beside it.
    PlaceWindow(*this, {TwipsToPixels(150), TwipsToPixels(435)});
}

void CalculatorWindow::startEmpty(std::initializer_list<QLineEdit*> boxes)
{
    picked_.reset();
    for (QLineEdit* box : boxes)
        box->clear();
    refreshFileLists();
    List1->clear();
    File1->setFocus();
}

void CalculatorWindow::createSharedControls()
{
    File1 = makeFileList("File1", folders_.elements);
    File2 = makeFileList("File2", folders_.compounds);
    connect(File1, &FileList::picked, this, [this](const QString& name, PickedBy by) {
        pickFile(folders_.elements, QFile::encodeName(name).toStdString(), false);
        keepFocusAfterKeyPick(*File1, by);
    });
    connect(File2, &FileList::picked, this, [this](const QString& name, PickedBy by) {
        pickFile(folders_.compounds, QFile::encodeName(name).toStdString(), true);
        keepFocusAfterKeyPick(*File2, by);
    });
    for (FileList* list : {File1, File2})
        connect(list, &FileList::openRequested, this, &CalculatorWindow::pressOk);

    List1 = AddControl<TableList>(*this, "List1");
    // The lines share one layout, so one line's size serves them all: the list
    // then measures no text when it lays out, scrolls or moves its current row,
    // which the chart readout does on every pointer move.
    List1->setUniformItemSizes(true);
    connect(List1, &QListWidget::currentRowChanged, this, &CalculatorWindow::onListRowChanged);
    // A click on the row that is current already selects it again: a query or
    // "⇒" may have replaced its values in the boxes since.
    List1->viewport()->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int position = List1->row(item);
        if (position == rowAtPress_ && position == List1->currentRow())
            onListRowChanged(position);
    });
    AllowCopying(*List1, [this] { return copiedText(); });

    Text3 = AddTextBox(*this, "Text3");
    Text3->installEventFilter(this);
    Text1 = AddTextBox(*this, "Text1");
    Text2 = AddTextBox(*this, "Text2");
    Text4 = AddTextBox(*this, "Text4");
    Text7 = AddTextBox(*this, "Text7");
    Text8 = AddTextBox(*this, "Text8");
    for (QLineEdit* box : {Text1, Text2, Text4, Text7, Text8})
        box->setReadOnly(true);

    // Each window places the buttons and sets their fonts.
    Command1 = AddButton(*this, "Command1", QStringLiteral("Exit"), font(), {});
    Command1->setToolTip(QStringLiteral(" bye "));
    Command2 = AddButton(*this, "Command2", QStringLiteral("OK"), font(), {});
    Command3 = AddButton(*this, "Command3", QStringLiteral("⇒"), font(), {}, Yellow);
    Command5 = AddButton(*this, "Command5", QStringLiteral("Equal energy interval data table creation"), font(), {});
    connect(Command1, &QPushButton::clicked, this, [this] { leave(); });
    connect(Command2, &QPushButton::clicked, this, &CalculatorWindow::pressOk);
    connect(Command3, &QPushButton::clicked, this, [this] {
        clearResults();
        Text3->setFocus();
    });
    KeepOutOfTabOrder({Text1, Text2, Text4, Text7, Text8});
    LeaveOnEscape(*this, [this] { leave(); });
}

void CalculatorWindow::keepFocusAfterKeyPick(FileList& list, PickedBy by)
{
    // A pick moves the focus to OK, ready for the click's next step; a key
    // pick leaves it in the list, so that Down goes on to the next file and
    // typing goes on finding a name, and Return opens the pick.
    if (by == PickedBy::Key)
        list.setFocus();
}

void CalculatorWindow::createComparisonControls()
{
    comparison_ = new ComparisonControls(*this, *List1, captionFont);
    CompareCheck = comparison_->check;
    CompareChoice = comparison_->choice;
    CompareReadout = comparison_->readout;
    // They stand under the table list: Tab reaches them right after it.
    SetReadingOrder({List1, CompareCheck, CompareChoice});
    comparison_->showLibrary(library_);
    connect(comparison_, &ComparisonControls::turnedOn, this, &CalculatorWindow::startComparison);
    connect(comparison_, &ComparisonControls::turnedOff, this, &CalculatorWindow::stopComparison);
    connect(comparison_, &ComparisonControls::libraryChosen, this, [this] {
        comparison_->showLibrary(library_);
        if (comparison_->isOn())
            startComparison();
        else
            CompareCheck->setChecked(true);
    });

    saveComparison_ = new QAction(QStringLiteral("Save comparison as CSV…"), List1);
    saveComparison_->setObjectName(QStringLiteral("saveComparison"));
    connect(saveComparison_, &QAction::triggered, this, &CalculatorWindow::saveComparison);
}

void CalculatorWindow::offerSavingComparison(bool offered)
{
    // In List1's context menu only while there is a comparison to save.
    if (offered)
        List1->addAction(saveComparison_);
    else
        List1->removeAction(saveComparison_);
}

void CalculatorWindow::startComparison()
{
    forgetComparedTable();
    if (listsTable()) {
        compareListedTable();
        drawCharts();
    }
    // The row shown gets its comparison at once.
    if (hasComparedTable() && List1->currentRow() >= 0)
        selectRow(List1->currentRow() + 1);
    else if (hasComparedTable())
        clearComparison();
}

void CalculatorWindow::stopComparison()
{
    const bool compared = hasComparedTable();
    forgetComparedTable();
    comparison_->hideReadout();
    offerSavingComparison(false);
    if (compared && listsTable())
        drawCharts();
}

void CalculatorWindow::compareListedTable()
{
    forgetComparedTable();
    if (!comparison_->isOn() || !listsTable())
        return;
    const Result<Library> other = comparison_->library();
    const Result<void> loaded = other.ok() ? loadComparedTable(other.value()) : Result<void>::failure(other.error());
    if (!loaded.ok()) {
        forgetComparedTable();
        comparison_->turnOff();
        comparison_->hideReadout();
        offerSavingComparison(false);
        ShowMessage(this, MessageIcon::Warning,
                    QString::fromStdString(loaded.error()) + QStringLiteral("\nThe comparison is off."));
        return;
    }
    offerSavingComparison(true);
    clearComparison();
}

void CalculatorWindow::showComparison(const ComparisonRow& row)
{
    comparison_->showReadout(comparisonNames(), comparisonQuantities(), row);
}

void CalculatorWindow::clearComparison()
{
    if (hasComparedTable())
        showComparison(ComparisonRow{});
}

QString CalculatorWindow::copiedText() const
{
    if (!hasComparedTable())
        return TabSeparatedLines(*List1, listColumns());
    std::vector<int> rows;
    for (int position = 0; position < List1->count(); ++position)
        if (List1->item(position)->isSelected())
            rows.push_back(position);
    return QString::fromStdString(ComparisonText(comparisonTable(), '\t', "\n", rows));
}

void CalculatorWindow::saveComparison()
{
    if (!hasComparedTable())
        return;
    const ComparisonTable table = comparisonTable();
    const QString stem =
        ChartFileStem(Text1->text().trimmed(), QString::fromStdString(table.names.a + " vs " + table.names.b));
    const QString path = AskSaveFileName(
        this, {QStringLiteral("Save the comparison"), stem + QStringLiteral(".csv"), {QStringLiteral("CSV (*.csv)")}});
    if (path.isEmpty())
        return;
    const Result<void> saved = ReplaceFileContents(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                                   ComparisonText(table, ',', "\r\n"));
    if (!saved.ok())
        ShowMessage(this, MessageIcon::Warning, QString::fromStdString(saved.error()));
}

FileList* CalculatorWindow::makeFileList(const char* objectName, const LibraryFolder& folder)
{
    auto* list = new FileList(std::string(".") + folder.extension, SuffixCase::Ignored, this);
    list->setObjectName(QLatin1String(objectName));
    list->setFolder(QFile::decodeName(library_.partFolder(folder).c_str()));
    return list;
}

void CalculatorWindow::pressOk()
{
    if (!picked_) {
        ShowMessage(this, MessageIcon::Warning, folders_.nothingPickedMessage);
        return;
    }
    // A second OK that arrives while the table is being read is not run
    // nested: it would leave the list holding the lines of both runs.
    if (loadRunning_)
        return;
    loadRunning_ = true;
    loadPickedTable();
    loadRunning_ = false;
}

void CalculatorWindow::onListRowChanged(int position)
{
    if (position < 0 || !requireListedTable())
        return;
    selectRow(position + 1);
}

void CalculatorWindow::chooseListPosition(int position)
{
    if (position < 0 || position >= List1->count())
        return;
    if (List1->currentRow() == position)
        onListRowChanged(position);
    else
        List1->setCurrentRow(position);
}

void CalculatorWindow::onEnergyConfirmed()
{
    const double energy = ReadTypedNumber(Text3->text().toStdString());
    if (!requireListedTable())
        return;
    enterEnergy(energy);
}

bool CalculatorWindow::requireListedTable()
{
    if (listsTable())
        return true;
    ShowMessage(this, MessageIcon::Warning,
                QStringLiteral("No table is listed in this window. Select an element or material and press OK."));
    return false;
}

void CalculatorWindow::resetSharedControls(const Library& library, std::initializer_list<QLineEdit*> boxes)
{
    library_ = library;
    File1->setFolder(QFile::decodeName(library_.partFolder(folders_.elements).c_str()));
    File2->setFolder(QFile::decodeName(library_.partFolder(folders_.compounds).c_str()));
    List1->clear();
    Origin->clearSource();
    for (QLineEdit* box : boxes)
        box->clear();
    Command3->setEnabled(false);
    Command5->setEnabled(false);
    picked_.reset();
    forgetTable();
    // The comparison stays on or off as it was, for the next table listed; the
    // library it compares with by default follows the open library.
    forgetComparedTable();
    comparison_->hideReadout();
    offerSavingComparison(false);
    comparison_->showLibrary(library_);
    File1->setFocus();
}

void CalculatorWindow::refreshFileLists()
{
    File1->refresh();
    File2->refresh();
}

void CalculatorWindow::reportOutOfRange()
{
    ShowMessage(this, MessageIcon::Warning, QStringLiteral("This energy is out of range."));
    Text3->clear();
}

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    // Closing through the frame leaves like Exit, so the main menu comes back;
    // the registry then discards the window.
    leave();
    event->accept();
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the list handles the press, which may change the current row.
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress)
        rowAtPress_ = List1->currentRow();
    if (watched == Text3) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                onEnergyConfirmed();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonPress) {
            clearResults();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString ValueBoxText(const std::optional<double>& value) { return QString::fromStdString(ValueText(value)); }

}  // namespace esp

// The meta-object code of CalculatorWindow, compiled with this file.
#include "moc_CalculatorWindow.cpp"
