#pragma once
// The Spencer-Attix stopping-power ratio of a medium to a reference over an
// electron fluence spectrum Phi_E, with cut-off Delta and the track-end term
// as Nahum wrote it:
//
//   s = [ integral from Delta to Emax of Phi_E L_Delta,med dE + Phi_E(Delta) S_col,med(Delta) Delta ]
//       / [ the same for the reference ],
//
// L_Delta the restricted mass collision stopping power (S_col below 2 Delta).
// Phi_E is linear between the spectrum's points and zero outside them. Each
// integral is the trapezoid rule on Delta and every point above it,
// Phi_E(Delta) interpolated linearly between the points around Delta (zero
// when the spectrum starts above Delta, which then has no track ends). A
// spectrum of one point is a spectrum concentrated at that energy: each side
// is then Phi L_Delta there, without track ends. The unit of Phi cancels:
// the integrals are taken over the fluences scaled by a power of two that
// brings the largest to about 1, which changes no digit of the ratio and
// keeps fluences near the largest or the smallest doubles from overflowing
// the sums or losing digits in them. The same rule serves a user's spectrum
// file and a computed spectrum.

#include "MediumStoppingPowers.h"
#include "Result.h"
#include "SlowingDownFluence.h"

#include <vector>

namespace esp {

struct FluencePoint {
    double energy = 0;   // MeV
    double fluence = 0;  // per MeV, in any unit
};

// One side of the ratio, in the fluence's unit times MeV2 cm2/g. A side of a
// spectrum whose fluences are near the largest double may be beyond the range
// of doubles (infinite) although the ratio is not: callers show it only when
// it is finite.
struct SpencerAttixSide {
    double integral = 0;
    double trackEnds = 0;
    double total() const { return integral + trackEnds; }
};

struct SpencerAttixResult {
    SpencerAttixSide medium;
    SpencerAttixSide reference;
    double ratio = 0;
};

// `spectrum` ascending in energy; `cutoff` Delta in MeV. Refused when the
// spectrum ends below the cut-off, has no fluence at or above it, or a
// stopping power is not positive and finite at an energy of the integral;
// the ratio it gives is always a finite number.
Result<SpencerAttixResult> SpencerAttixStoppingPowerRatio(const std::vector<FluencePoint>& spectrum,
                                                          const MediumStoppingPowers& medium,
                                                          const MediumStoppingPowers& reference, double cutoff);

// The total fluence of a computed spectrum, point by point.
std::vector<FluencePoint> FluencePoints(const ElectronSpectrum& spectrum);

}  // namespace esp
