#include "BeamQualityFit.h"

#include <cmath>
#include <cstdio>

namespace esp {

Result<double> BurnsWaterAirRatio(double r50Cm, double depthCm)
{
    // The coefficients as Burns, Ding and Rogers published them (Med. Phys. 23,
    // 383 (1996)), reprinted unchanged by the IAEA (TRS-398) and IPEM codes of
    // practice.
    constexpr double A = 1.0752;
    constexpr double B = -0.50867;
    constexpr double C = 0.088670;
    constexpr double D = -0.08402;
    constexpr double E = -0.42806;
    constexpr double F = 0.064627;
    constexpr double G = 0.003085;
    constexpr double H = -0.12460;

    const double y = depthCm / r50Cm;
    if (!(r50Cm >= BurnsFitR50Min && r50Cm <= BurnsFitR50Max) || !(y >= BurnsFitRelativeDepthMin)
        || !(y <= BurnsFitRelativeDepthMax)) {
        char message[200];
        std::snprintf(message, sizeof message,
                      "the fit of Burns, Ding and Rogers holds for R50 from %g to %g cm and depths from %g to %g R50, "
                      "not R50 = %g cm at %g cm",
                      BurnsFitR50Min, BurnsFitR50Max, BurnsFitRelativeDepthMin, BurnsFitRelativeDepthMax, r50Cm,
                      depthCm);
        return Result<double>::failure(message);
    }
    const double x = std::log(r50Cm);
    return Result<double>::success((A + B * x + C * x * x + D * y) / (1.0 + E * x + F * x * x + G * x * x * x + H * y));
}

double BurnsReferenceDepth(double r50Cm) { return 0.6 * r50Cm - 0.1; }

double BurnsReferenceDepthRatio(double r50Cm) { return 1.2534 - 0.1487 * std::pow(r50Cm, 0.2144); }

}  // namespace esp
