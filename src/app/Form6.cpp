#include "Form6.h"

#include "Form3.h"
#include "Navigation.h"
#include "RememberedLibrary.h"

#include "toolkit/AppTitle.h"
#include "toolkit/DesignControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/ProcessEnd.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowPlacement.h"
#include "toolkit/WindowRegistry.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>

namespace esp {

namespace {

// The photograph is 1128 x 636 pixels at 96 dots per inch; kept in twips so
// that it covers the window the same way at any screen resolution.
constexpr int BackgroundWidthTwips = 1128 * 15;
constexpr int BackgroundHeightTwips = 636 * 15;

// The picture is an uncompressed 32-bit BMP in the program's resources, its
// lines from the top, each pixel the bytes blue, green, red and one unused: on
// a little-endian machine that is a QImage of Format_RGB32, which is shown
// where it lies, with no decoding, no conversion and no copy. Elsewhere, or
// for a file in another layout, Qt's image reader reads it.
QImage MenuPicture()
{
    const QResource resource(QStringLiteral(":/assets/MenuBackground.bmp"));
    constexpr int Width = 1128;
    constexpr int Height = 636;
    constexpr qint64 PixelOffset = 56;
    constexpr qint64 LineBytes = 4 * Width;
    const uchar* data = resource.data();
    const auto field = [data](int offset) { return static_cast<qint32>(qFromLittleEndian<quint32>(data + offset)); };
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && resource.compressionAlgorithm() == QResource::NoCompression
        && data && resource.size() == PixelOffset + LineBytes * Height && data[0] == 'B' && data[1] == 'M'
        && field(10) == PixelOffset && field(14) == 40 && field(18) == Width && field(22) == -Height
        && qFromLittleEndian<quint16>(data + 28) == 32 && field(30) == 0) {
        const uchar* pixels = data + PixelOffset;
        const QImage shown(pixels, Width, Height, LineBytes, QImage::Format_RGB32);
        // QImage reads 32-bit pixels on 4-byte boundaries only.
        return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? shown : shown.copy();
    }
    return QImage::fromData(resource.uncompressedData(), "BMP");
}

QFont BannerFont()
{
    QFont font = DesignFont(TimesNewRoman, 48);
    font.setItalic(true);
    return font;
}

}  // namespace

Form6::Form6() : background_(MenuPicture())
{
    MakeFixedWindow(*this, ApplicationTitle(), 14100, 8415);
    CentreOnScreen(*this);
    AddBanner();
    AddButtons();
    AddLibraryButton();
    setLibrary(library_);
}

void Form6::AddBanner()
{
    // Red first, so that the yellow copy, 30 twips lower right, is drawn over it.
    BannerRed = AddLabel(*this, ApplicationName, BannerFont(), Red, {1410, 1530, 11520, 1095});
    BannerYellow = AddLabel(*this, ApplicationName, BannerFont(), Yellow, {1440, 1560, 11520, 1095});
    for (QLabel* banner : {BannerRed, BannerYellow})
        banner->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Form6::AddButtons()
{
    const QFont font = DesignFont(TimesNewRoman, 15.75);
    Command1 = AddButton(*this, "Command1", QStringLiteral("Mass stopping power"), font, {840, 3960, 3975, 855});
    Command2 = AddButton(*this, "Command2", QStringLiteral("Restricted mass collision stopping power"), font,
                         {840, 5040, 3975, 855});
    Command3 = AddButton(*this, "Command3", QStringLiteral("Exit"), font, {840, 6960, 1200, 600});
    Command3->setToolTip(QStringLiteral(" bye "));
    Command4 = AddButton(*this, "Command4", QStringLiteral("Data sources, Reference"), font, {840, 6120, 3975, 615});

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { EnterUnrestrictedFromMenu(library_); });
    connect(Command2, &QPushButton::clicked, this, [this] { EnterRestrictedFromMenu(library_); });
    connect(Command3, &QPushButton::clicked, this, [] { EndProgram(); });
    connect(Command4, &QPushButton::clicked, this, [] { ShowWindow(Window<Form3>()); });
}

void Form6::AddLibraryButton()
{
    // Beside Exit, as wide as the buttons above reach; a long caption wraps.
    LibraryButton =
        AddButton(*this, "LibraryButton", QString(), DesignFont(TimesNewRoman, 12), {2160, 6960, 2655, 600});
    auto* menu = new QMenu(LibraryButton);
    menu->setObjectName(QStringLiteral("LibraryMenu"));
    AddLibraryChoices(*menu, *this,
                      [this](const Library& library, const LibraryChoice& choice) { switchLibrary(library, choice); });
    LibraryButton->setMenu(menu);
    setTabOrder(Command4, LibraryButton);
}

void Form6::setLibrary(const Library& library)
{
    library_ = Library::Open(library.folder());
    LibraryButton->setText(QStringLiteral("Library: ") + LibraryCaption(library_));
    LibraryButton->setToolTip(PlainToolTip(QFile::decodeName(AbsoluteFolder(library_).c_str())));
}

void Form6::switchLibrary(const Library& library, const LibraryChoice& choice)
{
    setLibrary(library);
    RememberLibraryChoice(choice);
    FollowLibrarySwitch(library_);
}

void Form6::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(TwipsRect(0, 0, BackgroundWidthTwips, BackgroundHeightTwips), background_);
}

void Form6::closeEvent(QCloseEvent* event)
{
    EndProgram();
    event->accept();
}

}  // namespace esp

// The meta-object code of Form6, compiled with this file.
#include "moc_Form6.cpp"
