// The configuration read ahead of Qt's first font must be the one fontconfig's
// own start would make: the same fonts, the same choice for every request and
// the same rendering settings. Where it cannot be read, fontconfig's own start
// must be left to run.

#include "toolkit/FontConfiguration.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fontconfig/fontconfig.h>
#include <memory>

using namespace esp;

namespace {

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

QString describe(const FcPattern* pattern)
{
    FcChar8* text = FcNameUnparse(const_cast<FcPattern*>(pattern));
    const QString described = QString::fromUtf8(reinterpret_cast<const char*>(text));
    FcStrFree(text);
    return described;
}

QStringList fontFiles(FcConfig* config)
{
    QStringList files;
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        files << QStringLiteral("%1#%2").arg(QString::fromUtf8(reinterpret_cast<const char*>(file))).arg(index);
    }
    files.sort();
    return files;
}

Pattern request(FcConfig* config, const char* name)
{
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// The font chosen for a request, with every property the match settles.
QString chosen(FcConfig* config, const char* name)
{
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config, request(config, name).get(), &result));
    return match ? describe(match.get()) : QString();
}

// The fonts a request falls back on, best first.
QStringList fallbacks(FcConfig* config, const char* name)
{
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(config, request(config, name).get(), FcFalse, nullptr, &result);
    QStringList files;
    for (int i = 0; sorted != nullptr && i < sorted->nfont; ++i)
        files << describe(sorted->fonts[i]);
    if (sorted != nullptr)
        FcFontSetDestroy(sorted);
    return files;
}

}  // namespace

class FontConfigurationTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatFontconfigsOwnStartReads()
    {
        if (!FollowsFontconfigsOwnStart())
            QSKIP("this fontconfig release keeps its own start");
        QVERIFY(LoadFontConfiguration());
        FcConfig* loaded = FcConfigGetCurrent();
        const Config ownStart(FcInitLoadConfigAndFonts());
        QVERIFY(ownStart);

        QVERIFY(!fontFiles(loaded).isEmpty());
        QCOMPARE(fontFiles(loaded), fontFiles(ownStart.get()));
        for (const char* name : {"Times New Roman:italic:size=48", "Times New Roman:size=15.75", "MS Gothic:size=9.75",
                                 "MS PGothic", "Meiryo", "Arial:bold", "sans-serif", "monospace:size=8"}) {
            QCOMPARE(chosen(loaded, name), chosen(ownStart.get(), name));
            QCOMPARE(fallbacks(loaded, name), fallbacks(ownStart.get(), name));
        }
    }

    void leavesAConfigurationItCannotReadToFontconfig_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("without a cache folder")
            << QByteArray("<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts</dir></fontconfig>\n");
    }

    void leavesAConfigurationItCannotReadToFontconfig()
    {
        QFETCH(QByteArray, configuration);
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("fonts.conf"));
        if (!configuration.isEmpty()) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write(configuration) == configuration.size());
        }
        FcConfig* before = FcConfigGetCurrent();
        const QByteArray saved = qgetenv("FONTCONFIG_FILE");
        qputenv("FONTCONFIG_FILE", file.toLocal8Bit());
        const bool loaded = LoadFontConfiguration();
        if (saved.isNull())
            qunsetenv("FONTCONFIG_FILE");
        else
            qputenv("FONTCONFIG_FILE", saved);
        QVERIFY(!loaded);
        QCOMPARE(FcConfigGetCurrent(), before);
    }
};

QTEST_MAIN(FontConfigurationTest)
#include "FontConfigurationTest.moc"
