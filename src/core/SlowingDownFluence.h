#pragma once
// The electron fluence spectrum in a medium in which a source sets electrons
// in motion uniformly (charged-particle equilibrium), in the continuous-
// slowing-down approximation, with the knock-on electrons of every generation
// that the Moller cross section produces above a cut-off Delta.
//
// Each electron slows down continuously at the rate S(E) (the total or the
// collision stopping power, SlowingDown). Each electron of energy E also sets
// knock-ons of energy T, Delta <= T <= E/2, in motion at the rate
// n(E, T) = N_A (Z/A) dsigma_Moller/dT per g/cm2; they slow down in turn and
// make knock-ons of their own. In equilibrium the electrons crossing energy E
// downwards per gram are all those set in motion above E:
//
//   S(E) Phi(E) = N_source(>E) + integral from E to Emax of k(T) dT,
//   k(T) = integral from 2T to Emax of Phi(E') n(E', T) dE'.
//
// Knock-ons of energy T come only from electrons of energy 2T or more, so the
// equation is solved exactly by marching down in energy, without iteration.
// The spectrum runs from Delta to the source's highest energy: electrons below
// Delta are not transported (their energy is deposited on the spot, as the
// Spencer-Attix theory has it). docs/BEAM_RATIOS.md states the method.

#include "ElectronSource.h"
#include "MediumStoppingPowers.h"
#include "Result.h"

#include <vector>

namespace esp {

// Which stopping power drives the slowing down. Total is the physical choice
// and the default: an electron loses energy by bremsstrahlung as well as by
// collisions, so it slows down at the rate S_col + S_rad, and the photons it
// radiates leave the site (they are not re-absorbed). Collision ignores the
// radiative loss, as older tables did; it overstates the fluence at high
// energies (by S_rad/S_col, some 20 % at 20 MeV in water) and hardly changes
// a Co-60 spectrum.
enum class SlowingDown { Total, Collision };

struct SpectrumOptions {
    double cutoff = 0.01;  // Delta in MeV
    SlowingDown slowingDown = SlowingDown::Total;
    // Grid points per decade of energy between the grid's knots; 10 at least.
    int pointsPerDecade = 200;
};

// Phi in electrons per cm2 per MeV for the source's normalisation (per
// electron per gram, or per photon/cm2 of each line): the primaries (the
// source's own electrons), the knock-ons of every generation, and their sum.
struct ElectronSpectrum {
    SpectrumOptions options;
    std::vector<double> energy;  // MeV, ascending from Delta to the source's highest energy
    std::vector<double> fluence;
    std::vector<double> primaries;
    std::vector<double> knockOns;
    double sourceEnergy = 0;             // MeV per gram the source sets in motion, from its closed form
    double sourceEnergyBelowCutoff = 0;  // of that, in electrons born below Delta, deposited on the spot
};

// The grid the spectrum is computed on: uniform in ln E between knots at
// Delta, 2 Delta, every edge of the source, half its highest energy and that
// energy (the energies where the spectrum or the production of knock-ons
// bends or jumps), each piece cut into ceil(pointsPerDecade * decades) steps.
std::vector<double> SpectrumGrid(const ElectronSource& source, const SpectrumOptions& options);

// Refused when the options are out of range, the medium's Z/A is not
// positive, the source gives no electron at or above Delta, its line lies
// below its density, or a stopping power is not positive and finite on the
// grid.
Result<ElectronSpectrum> ComputeSlowingDownSpectrum(const ElectronSource& source, const MediumStoppingPowers& medium,
                                                    const SpectrumOptions& options);

// The stopping power that drives the slowing down at `energy` MeV.
double SlowingDownPower(const MediumStoppingPowers& medium, SlowingDown slowingDown, double energy);

}  // namespace esp
