#include "EqualIntervalDesign.h"

namespace esp {

QList<LabelDesign> EnergyRangeLabels()
{
    return {
        {QStringLiteral("Energy range"), {480, 1200, 1755, 315}, 11.25, LabelStyle::Field},
        {QStringLiteral("Max. 1000 MeV"), {2160, 1200, 1755, 315}, 11.25, LabelStyle::Note},
        {QStringLiteral("MeV"), {3360, 1560, 615, 315}, 11.25, LabelStyle::Field},
        {QStringLiteral("Energy interval"), {480, 2040, 1755, 315}, 11.25, LabelStyle::Field},
        {QStringLiteral("MeV"), {3360, 2040, 615, 315}, 11.25, LabelStyle::Field},
    };
}

QString StoppingPowerUnit(double raisedPoints)
{
    return QStringLiteral("MeVcm<span style=\"font-size:%1pt; vertical-align:super;\">2</span>/g").arg(raisedPoints);
}

}  // namespace esp
