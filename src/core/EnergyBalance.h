#pragma once
// The energy check of a computed slowing-down spectrum. In equilibrium every
// MeV a source sets in motion is deposited on the spot or carried away by
// bremsstrahlung, and in the Spencer-Attix picture the energy deposited is
//
//   integral from Delta to Emax of Phi L_Delta dE   (losses below Delta on the way)
//   + Phi(Delta) S(Delta) Delta                      (track ends: electrons crossing Delta)
//   + the source's energy in electrons born below Delta,
//
// with S the stopping power that drives the slowing down. It must equal the
// source's kinetic energy less the bremsstrahlung energy
// integral from Delta to Emax of Phi S_rad dE, when the total stopping power
// drives the slowing down (nothing radiates when the collision one does).
// The identity holds exactly for the true spectrum, so its residual measures
// the numerical error of the computed one. Integrals by the trapezoid rule on
// the spectrum's grid; energies in MeV per gram.

#include "MediumStoppingPowers.h"
#include "SlowingDownFluence.h"

#include <cmath>

namespace esp {

// The largest relative difference the spectra are held to.
inline constexpr double EnergyBalanceTolerance = 1e-3;

struct EnergyBalance {
    double integral = 0;
    double trackEnds = 0;
    double belowCutoff = 0;
    double bremsstrahlung = 0;
    double sourceEnergy = 0;

    double deposited() const { return integral + trackEnds + belowCutoff; }
    double expected() const { return sourceEnergy - bremsstrahlung; }
    double relativeDifference() const { return deposited() / expected() - 1.0; }
    bool holds() const { return std::abs(relativeDifference()) <= EnergyBalanceTolerance; }
};

// The balance of `spectrum`, computed in `medium`, the medium it was computed for.
EnergyBalance CheckEnergyBalance(const ElectronSpectrum& spectrum, const MediumStoppingPowers& medium);

}  // namespace esp
