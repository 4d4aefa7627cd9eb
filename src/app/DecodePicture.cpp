// Build step: decodes a picture to an uncompressed binary PPM (P6), so that
// the program shows it straight from its data without decoding at start-up.
//   esp-decode-picture IN.jpg OUT.ppm

#include <QCoreApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);  // finds the image plugins
    if (argc != 3) {
        std::fprintf(stderr, "usage: esp-decode-picture IN OUT.ppm\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "esp-decode-picture: %s cannot be read as a picture\n", argv[1]);
        return 1;
    }
    if (!picture.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[2]), "PPM")) {
        std::fprintf(stderr, "esp-decode-picture: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
