// The Spencer-Attix stopping-power ratio of a medium to a reference over an
// electron fluence spectrum Phi_E with cut-off Delta:
//
//   s = [ integral from Delta to Emax of Phi_E L_Delta,med dE + Phi_E(Delta) S_col,med(Delta) Delta ]
//       / [ the same for the reference ],
//
// L_Delta the restricted mass collision stopping power (equal to S_col below
// 2 Delta), the second term the track ends. Phi_E is linear between the
// spectrum's points and zero outside them. Each integral is the trapezoid
// rule on Delta and every point above it, Phi_E(Delta) interpolated
// linearly between the points around Delta (zero when the spectrum starts
// above Delta). A spectrum of one point is a spectrum concentrated at that
// energy: each side is then Phi L_Delta at it, without track ends.
#pragma once

#include "Catalogue.h"
#include "CollisionStoppingPower.h"
#include "DensityEffect.h"
#include "FluenceFile.h"
#include "Material.h"

#include <string>
#include <vector>

namespace esp::cli {

// The collision stopping powers of one material of the generator's catalogue,
// by the generator's own physics, at any energy and cut-off.
class CollisionPhysics {
public:
    CollisionPhysics(const libgen::Catalogue& catalogue, const libgen::Material& material);

    const std::string& name() const { return name_; }
    // S_col/rho in MeV cm2/g at `energy` MeV.
    double collision(double energy) const;
    // L_Delta/rho in MeV cm2/g for a cut-off of `cutoff` MeV.
    double restricted(double energy, double cutoff) const;

private:
    std::string name_;
    libgen::CollisionParameters parameters_;
    libgen::DensityEffect densityEffect_;
};

// One side of the ratio: the integral and the track-end term.
struct SpencerAttixSide {
    double integral = 0;
    double trackEnds = 0;
    double total() const { return integral + trackEnds; }
};

struct SpencerAttixRatio {
    SpencerAttixSide medium;
    SpencerAttixSide reference;
    double ratio = 0;
};

// The ratio for a cut-off of `cutoff` MeV. Refused (CommandError, exit status
// 2) when the spectrum ends below the cut-off, has no fluence at or above it,
// or a stopping power is not positive at an energy of the integral.
SpencerAttixRatio ComputeSpencerAttixRatio(const std::vector<SpectrumPoint>& spectrum, double cutoff,
                                           const CollisionPhysics& medium, const CollisionPhysics& reference);

}  // namespace esp::cli
