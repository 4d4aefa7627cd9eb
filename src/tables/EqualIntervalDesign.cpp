#include "EqualIntervalDesign.h"

#include "toolkit/Fonts.h"

namespace esp {

QList<LabelDesign> EnergyRangeLabels()
{
    const QFont font = DesignFont(TimesNewRoman, 11.25);
    return {
        {QStringLiteral("Energy range"), {480, 1200, 1755, 315}, font, LabelStyle::Field},
        {QStringLiteral("Max. 1000 MeV"), {2160, 1200, 1755, 315}, font, LabelStyle::Note},
        {QStringLiteral("MeV"), {3360, 1560, 615, 315}, font, LabelStyle::Field},
        {QStringLiteral("Energy interval"), {480, 2040, 1755, 315}, font, LabelStyle::Field},
        {QStringLiteral("MeV"), {3360, 2040, 615, 315}, font, LabelStyle::Field},
    };
}

LabelDesign Heading(const QString& text, const QRect& box, double points)
{
    return {text, box, DesignFont(TimesNewRoman, points), LabelStyle::Heading};
}

LabelDesign StoppingPowerUnit(const QRect& box, double raisedPoints)
{
    return {QStringLiteral("MeVcm"),
            box,
            DesignFont(TimesNewRoman, 14.25),
            LabelStyle::Heading,
            QStringLiteral("2"),
            QStringLiteral("/g"),
            raisedPoints};
}

}  // namespace esp
