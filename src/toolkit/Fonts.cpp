/*
 * Registers fallback faces for each design font name, tried in the listed order, and builds fonts
 * at a design size with normal weight.
 */
#include "Fonts.h"

#include <QStringList>

namespace esp {

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(TimesNewRoman, {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
    QFont::insertSubstitutions(MsGothic, {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")});
    QFont::insertSubstitutions(MsPGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")});
    QFont::insertSubstitutions(Meiryo, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")});
}

QFont DesignFont(const QString& family, double pointSize)
{
    QFont font(family);
    // A fractional size such as 14.25 is kept as given rather than rounded to a whole point.
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace esp
