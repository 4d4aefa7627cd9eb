#include "EqualIntervalWindow.h"

#include "core/CsvFileWriter.h"
#include "core/EqualIntervalFormat.h"
#include "toolkit/DesignControls.h"
#include "toolkit/DriveList.h"
#include "toolkit/EnterKey.h"
#include "toolkit/FileList.h"
#include "toolkit/FolderList.h"
#include "toolkit/Fonts.h"
#include "toolkit/KeyboardOrder.h"
#include "toolkit/ListCopy.h"
#include "toolkit/MessageBox.h"
#include "toolkit/OriginLine.h"
#include "toolkit/PendingEvents.h"
#include "toolkit/TextBox.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowPlacement.h"
#include "toolkit/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace esp {

namespace {

std::string fieldText(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace

EqualIntervalWindow::EqualIntervalWindow(const EqualIntervalDesign& design)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      Text1(AddTextBox(*this, "Text1")), Text2(AddTextBox(*this, "Text2")), Text3(AddTextBox(*this, "Text3")),
      Text4(AddTextBox(*this, "Text4")), Command1(AddButton(*this, "Command1", QStringLiteral("Save"), font(), {})),
      Command2(AddButton(*this, "Command2", QStringLiteral("Cancel"), font(), {})),
      Command3(AddControl<QToolButton>(*this, "Command3")), List1(AddControl<QListWidget>(*this, "List1")),
      Drive1(AddControl<DriveList>(*this, "Drive1")), Dir1(AddControl<FolderList>(*this, "Dir1")),
      File1(new FileList(".csv", SuffixCase::Exact, this)),
      Origin(new OriginLine(*this, "Origin", design.origin, DesignFont(TimesNewRoman, 9.75))), design_(design)
{
    File1->setObjectName(QStringLiteral("File1"));
    setWindowTitle(design_.caption);
    // Labels lie beneath the boxes and buttons they touch, so an overlap never
    // hides what the user types.
    for (const LabelDesign& label : design_.labels)
        AddDesignLabel(*this, label)->lower();
    placeControls();
    placeWindow();

    connect(Command3, &QToolButton::clicked, this, &EqualIntervalWindow::calculate);
    connect(Command1, &QPushButton::clicked, this, &EqualIntervalWindow::save);
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
    LeaveOnEscape(*this, [this] { hide(); });
    connect(Drive1, &DriveList::driveChanged, this, &EqualIntervalWindow::changeDrive);
    connect(Dir1, &FolderList::pathChanged, this, &EqualIntervalWindow::changeFolder);
    connect(File1, &FileList::picked, this, &EqualIntervalWindow::pickFile);

    // A new window starts at the process's current folder.
    Dir1->setPath(QDir::currentPath());
}

void EqualIntervalWindow::Open()
{
    Text1->setText(QStringLiteral("0.1"));
    Text2->clear();
    Text3->setText(QStringLiteral("0.1"));
    Text4->setText(QStringLiteral("10"));
    List1->clear();
    File1->setFolder(Dir1->path());
    Command1->setEnabled(design_.saveEnabledOnOpening);
    showOrigin();
    ShowWindow(*this);
    Text2->setFocus();
}

void EqualIntervalWindow::calculate()
{
    const Result<EqualIntervalRequest> prepared = prepareTable();
    if (!prepared.ok())
        return warn(prepared.error());
    const EqualIntervalRequest& request = prepared.value();
    showEndReached(request);
    showOrigin();

    QStringList lines;
    lines.reserve(request.n + 1);
    for (int r = 0; r <= request.n; ++r)
        lines.append(QString::fromStdString(EqualIntervalListLine(*table_, request, r)));
    List1->clear();
    List1->addItems(lines);

    // Fields that passed the checks can be saved as well.
    Command1->setEnabled(true);
}

void EqualIntervalWindow::save()
{
    if (Text2->text().isEmpty()) {
        warn(MissingFieldMessage);
        return;
    }
    const Result<EqualIntervalRequest> prepared = prepareTable();
    if (!prepared.ok())
        return warn(prepared.error());
    const EqualIntervalRequest& request = prepared.value();
    const std::string text = EqualIntervalCsvText(CsvHeader(design_.source), *table_, request);
    const std::filesystem::path folder = QFile::encodeName(File1->folder()).toStdString();
    const std::string name = QFile::encodeName(Text2->text()).toStdString();
    const Result<void> saved = SaveCsvFile(folder, name, text);
    if (!saved.ok())
        return warn(saved.error());
    showEndReached(request);
    // The confirmation names the file it wrote, on a line of its own.
    ShowMessage(this, MessageIcon::None,
                design_.savedMessage + QLatin1Char('\n') + QFile::decodeName(CsvFilePath(folder, name).c_str()));
    ProcessPendingEvents();
    hide();
}

Result<EqualIntervalRequest> EqualIntervalWindow::prepareTable()
{
    return PrepareEqualIntervalTable(design_.source, {fieldText(Text3), fieldText(Text4), fieldText(Text1)}, columns_,
                                     *table_);
}

void EqualIntervalWindow::showEndReached(const EqualIntervalRequest& request)
{
    if (request.reachedEnd)
        Text4->setText(QString::fromStdString(*request.reachedEnd));
}

void EqualIntervalWindow::showOrigin()
{
    if (columns_)
        Origin->showSource(QString::fromStdString(columns_->File.displayPath()), columns_->Origin);
    else
        Origin->clearSource();
}

void EqualIntervalWindow::warn(const std::string& message)
{
    ShowMessage(this, MessageIcon::Warning, QString::fromStdString(message));
}

void EqualIntervalWindow::changeDrive(const QString& root)
{
    // A volume that cannot be read is ignored: the lists stay where they were.
    if (!Dir1->setPath(root))
        Drive1->showVolumeOf(Dir1->path());
}

void EqualIntervalWindow::changeFolder(const QString& folder)
{
    File1->setFolder(folder);
    Drive1->showVolumeOf(folder);
}

void EqualIntervalWindow::pickFile(const QString& fileName) { Text2->setText(fileName.chopped(4)); }

void EqualIntervalWindow::placeControls()
{
    const QFont fieldFont = DesignFont(TimesNewRoman, 11.25);
    const QFont buttonFont = DesignFont(TimesNewRoman, 14.25);
    const QFont listFont = DesignFont(MsPGothic, 9.75);
    PlaceControls({
        {Text3, {600, 1560, 1095, 315}, fieldFont},
        {Text4, {2280, 1560, 1095, 315}, fieldFont},
        {Text1, {2160, 2040, 1215, 315}, fieldFont},
        {Command3, {4200, 1440, 1095, 855}, DesignFont(TimesNewRoman, 9)},
        {Command1, design_.save, buttonFont},
        {Command2, design_.cancel, buttonFont},
        {Drive1, design_.drive, DesignFont(MsPGothic, 12)},
        {Dir1, design_.folder, listFont},
        {File1, design_.files, listFont},
        {Text2, design_.fileName, DesignFont(MsPGothic, 12)},
        {List1, design_.list, listFont},
    });
    Command3->setText(QStringLiteral("Calculation"));
    Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command3->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    SetColour(*Command3, QPalette::Button, PaleYellow);
    PressOnEnter(*Command3);
    List1->setUniformItemSizes(true);  // 5001 lines must lay out at once
    AllowCopyingLines(*List1, [this] { return design_.listColumns; });
    widenListToShowWholeLines();
}

void EqualIntervalWindow::widenListToShowWholeLines()
{
    WidenListToShowWholeLines(
        *List1,
        {QStringLiteral("8.8888E+88  8.8888E+88  8.8888E+88"), QStringLiteral("8.8888E-88  8.8888E-88  8.8888E-88")},
        TwipsToPixels(design_.client.width() - 60));
}

void EqualIntervalWindow::placeWindow()
{
    setFixedSize(TwipsSize(design_.client.width(), design_.client.height()));
    if (design_.position)
        PlaceWindow(*this, {TwipsToPixels(design_.position->x()), TwipsToPixels(design_.position->y())});
    else
        CentreOnScreen(*this);
}

}  // namespace esp

// The meta-object code of EqualIntervalWindow, compiled with this file.
#include "moc_EqualIntervalWindow.cpp"
