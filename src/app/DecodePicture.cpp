// Build step: decodes a picture to an uncompressed 32-bit BMP whose lines run
// from the top, so that the program shows it straight from its data without
// decoding or converting it at start-up: each pixel is stored as the bytes
// blue, green, red and an unused fourth, which is how a QImage of
// Format_RGB32 lies in memory on a little-endian machine.
//   esp-decode-picture IN.jpg OUT.bmp

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>

namespace {

// The pixels start on a 4-byte boundary of the file: after the 14-byte file
// header and the 40-byte information header, two bytes of padding.
constexpr std::uint32_t PixelOffset = 56;

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

QByteArray topDownBitmap(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(pixels.width());
    const auto height = static_cast<std::uint32_t>(pixels.height());
    const std::uint32_t imageBytes = 4 * width * height;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(PixelOffset + imageBytes));
    bytes.append("BM");
    appendLittleEndian(bytes, PixelOffset + imageBytes, 4);
    appendLittleEndian(bytes, 0, 4);  // reserved
    appendLittleEndian(bytes, PixelOffset, 4);
    appendLittleEndian(bytes, 40, 4);  // information header size
    appendLittleEndian(bytes, width, 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(-static_cast<std::int32_t>(height)), 4);  // from the top
    appendLittleEndian(bytes, 1, 2);                                                               // planes
    appendLittleEndian(bytes, 32, 2);                                                              // bits per pixel
    appendLittleEndian(bytes, 0, 4);                                                               // no compression
    appendLittleEndian(bytes, imageBytes, 4);
    appendLittleEndian(bytes, 3780, 4);  // 96 dots per inch, in dots per metre
    appendLittleEndian(bytes, 3780, 4);
    appendLittleEndian(bytes, 0, 4);  // no colour table
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, 0, 2);  // padding up to the pixels
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = line[x];
            bytes.append(static_cast<char>(qBlue(pixel)));
            bytes.append(static_cast<char>(qGreen(pixel)));
            bytes.append(static_cast<char>(qRed(pixel)));
            bytes.append('\0');
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);  // finds the image plugins
    if (argc != 3) {
        std::fprintf(stderr, "usage: esp-decode-picture IN OUT.bmp\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "esp-decode-picture: %s cannot be read as a picture\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray bitmap = topDownBitmap(picture);
    if (!out.open(QIODevice::WriteOnly) || out.write(bitmap) != bitmap.size() || !out.flush()) {
        std::fprintf(stderr, "esp-decode-picture: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
