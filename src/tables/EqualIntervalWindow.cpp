#include "EqualIntervalWindow.h"

#include "core/CsvFileWriter.h"
#include "toolkit/DriveList.h"
#include "core/EqualIntervalFormat.h"
#include "toolkit/FileList.h"
#include "toolkit/FolderList.h"

#include "toolkit/DesignControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PendingEvents.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace esp {

namespace {

template <typename W>
W* namedChild(QWidget* parent, const char* name)
{
    W* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void place(QWidget* widget, const QRect& twips, const QFont& font)
{
    widget->setGeometry(TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    widget->setFont(font);
}

void paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

std::string fieldText(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace

EqualIntervalWindow::EqualIntervalWindow(const EqualIntervalDesign& design)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      Text1(namedChild<QLineEdit>(this, "Text1")), Text2(namedChild<QLineEdit>(this, "Text2")),
      Text3(namedChild<QLineEdit>(this, "Text3")), Text4(namedChild<QLineEdit>(this, "Text4")),
      Command1(namedChild<QPushButton>(this, "Command1")), Command2(namedChild<QPushButton>(this, "Command2")),
      Command3(namedChild<QToolButton>(this, "Command3")), List1(namedChild<QListWidget>(this, "List1")),
      Drive1(namedChild<DriveList>(this, "Drive1")), Dir1(namedChild<FolderList>(this, "Dir1")),
      File1(new FileList(QStringLiteral("*.csv"), Qt::CaseSensitive, this)), design_(design)
{
    File1->setObjectName(QStringLiteral("File1"));
    setWindowTitle(design_.caption);
    for (const LabelDesign& label : design_.labels)
        addLabel(label);
    placeControls();
    placeWindow();

    connect(Command3, &QToolButton::clicked, this, &EqualIntervalWindow::calculate);
    connect(Command1, &QPushButton::clicked, this, &EqualIntervalWindow::save);
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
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
    ShowWindow(*this);
    Text2->setFocus();
}

void EqualIntervalWindow::calculate()
{
    const std::optional<EqualIntervalRequest> request = prepareTable();
    if (!request)
        return;
    showEndReached(*request);

    QStringList lines;
    lines.reserve(request->n + 1);
    const EqualIntervalTable& table = SharedEqualIntervalTable();
    for (int r = 0; r <= request->n; ++r)
        lines.append(QString::fromStdString(EqualIntervalListLine(table, *request, r)));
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
    const std::optional<EqualIntervalRequest> request = prepareTable();
    if (!request)
        return;
    const std::string text = EqualIntervalCsvText(CsvHeader(design_.source), SharedEqualIntervalTable(), *request);
    const std::optional<std::string> failure = SaveCsvFile(QFile::encodeName(File1->folder()).toStdString(),
                                                           QFile::encodeName(Text2->text()).toStdString(), text);
    if (failure) {
        warn(*failure);
        return;
    }
    showEndReached(*request);
    ShowMessage(this, MessageIcon::None, design_.savedMessage);
    ProcessPendingEvents();
    hide();
}

std::optional<EqualIntervalRequest> EqualIntervalWindow::prepareTable()
{
    const PreparedTable prepared =
        PrepareEqualIntervalTable(design_.source, {fieldText(Text3), fieldText(Text4), fieldText(Text1)},
                                  SharedMaterialTable(), SharedEqualIntervalTable());
    if (!prepared.request)
        warn(prepared.message);
    return prepared.request;
}

void EqualIntervalWindow::showEndReached(const EqualIntervalRequest& request)
{
    if (request.reachedEnd)
        Text4->setText(QString::fromStdString(*request.reachedEnd));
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

void EqualIntervalWindow::addLabel(const LabelDesign& label)
{
    auto* widget = new QLabel(label.text, this);
    place(widget, label.box, DesignFont(TimesNewRoman, label.points));
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The installed stand-ins for the design fonts run a few pixels wider:
    // a label grows rather than cut its text.
    widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
    // Labels lie beneath the boxes and buttons they touch, so an overlap
    // never hides what the user types.
    widget->lower();
    switch (label.style) {
    case LabelStyle::Heading: paint(widget, QPalette::WindowText, DarkBlue); break;
    case LabelStyle::Field:
    case LabelStyle::Note:
        widget->setAutoFillBackground(true);
        paint(widget, QPalette::Window, label.style == LabelStyle::Field ? PaleYellow : PaleCyan);
        paint(widget, QPalette::WindowText, Qt::black);
        break;
    case LabelStyle::Plain: paint(widget, QPalette::WindowText, Qt::black); break;
    }
}

void EqualIntervalWindow::placeControls()
{
    const QFont fieldFont = DesignFont(TimesNewRoman, 11.25);
    place(Text3, {600, 1560, 1095, 315}, fieldFont);
    place(Text4, {2280, 1560, 1095, 315}, fieldFont);
    place(Text1, {2160, 2040, 1215, 315}, fieldFont);

    place(Command3, {4200, 1440, 1095, 855}, DesignFont(TimesNewRoman, 9));
    Command3->setText(QStringLiteral("Calculation"));
    Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command3->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    const QFont buttonFont = DesignFont(TimesNewRoman, 14.25);
    place(Command1, design_.save, buttonFont);
    Command1->setText(QStringLiteral("Save"));
    place(Command2, design_.cancel, buttonFont);
    Command2->setText(QStringLiteral("Cancel"));
    for (QWidget* button :
         {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3)})
        paint(button, QPalette::Button, PaleYellow);

    place(Drive1, design_.drive, DesignFont(MsPGothic, 12));
    place(Dir1, design_.folder, DesignFont(MsPGothic, 9.75));
    place(File1, design_.files, DesignFont(MsPGothic, 9.75));
    place(Text2, design_.fileName, DesignFont(MsPGothic, 12));
    place(List1, design_.list, DesignFont(MsPGothic, 9.75));
    List1->setUniformItemSizes(true);  // 5001 lines must lay out at once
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
    if (design_.position) {
        move(TwipsToPixels(design_.position->x()), TwipsToPixels(design_.position->y()));
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace esp
