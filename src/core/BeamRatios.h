#pragma once
// Spencer-Attix stopping-power ratios for real beams, over the slowing-down
// spectrum computed in the medium (SlowingDownFluence.h), knock-ons
// included: a Co-60 beam, monoenergetic electrons, and the ratio against the
// source energy for a list of energies; and the one way the command line and
// the ratio window form a ratio over what the user chose, a computed spectrum
// or a spectrum of their own. Each computed answer carries its spectrum's
// energy balance, for the caller to report; a balance that does not hold does
// not refuse the answer.

#include "ElectronSource.h"
#include "EnergyBalance.h"
#include "MediumStoppingPowers.h"
#include "Result.h"
#include "SlowingDownFluence.h"
#include "SpencerAttixRatio.h"

#include <optional>
#include <string>
#include <vector>

namespace esp {

struct BeamRatio {
    ElectronSpectrum spectrum;  // in the medium
    EnergyBalance balance;
    SpencerAttixResult ratio;
};

// The ratio of `medium` to `reference` over the spectrum `source` produces in
// the medium, for the cut-off and slowing down of `options`.
Result<BeamRatio> ComputeBeamRatio(const ElectronSource& source, const MediumStoppingPowers& medium,
                                   const MediumStoppingPowers& reference, const SpectrumOptions& options);

// A Co-60 beam: the Compton electrons of its two lines in the medium.
Result<BeamRatio> Cobalt60BeamRatio(const MediumStoppingPowers& medium, const MediumStoppingPowers& reference,
                                    const SpectrumOptions& options);

// Monoenergetic electrons of `energy` MeV set in motion uniformly in the medium.
Result<BeamRatio> MonoenergeticBeamRatio(double energy, const MediumStoppingPowers& medium,
                                         const MediumStoppingPowers& reference, const SpectrumOptions& options);

// The source energies of the classic table of ratios against E0, in MeV.
inline constexpr double ClassicSourceEnergies[] = {1, 2, 3, 5, 7, 10, 15, 20, 30, 50};

struct RatioAtEnergy {
    double energy = 0;  // E0, MeV
    SpencerAttixResult ratio;
    EnergyBalance balance;
};

// MonoenergeticBeamRatio at each energy, in the order given; refused whole
// when one energy is.
Result<std::vector<RatioAtEnergy>> RatiosAgainstEnergy(const std::vector<double>& energies,
                                                       const MediumStoppingPowers& medium,
                                                       const MediumStoppingPowers& reference,
                                                       const SpectrumOptions& options);

// What a ratio is formed over: the spectrum the core computes in the medium
// for a Co-60 beam or for electrons of one energy, or a user's spectrum
// (a file's), taken as given.
struct RatioSource {
    enum class Kind { Cobalt60, Electrons, Spectrum };
    Kind kind = Kind::Cobalt60;
    double energy = 0;                   // Electrons: E0 in MeV
    std::vector<FluencePoint> spectrum;  // Spectrum: its points

    static RatioSource Cobalt60() { return {}; }
    static RatioSource Electrons(double energy) { return {Kind::Electrons, energy, {}}; }
    static RatioSource Given(std::vector<FluencePoint> spectrum) { return {Kind::Spectrum, 0, std::move(spectrum)}; }

    // "Co-60", "electrons of 10 MeV", "a spectrum of 42 points".
    std::string description() const;
};

struct SourceRatio {
    SpencerAttixResult ratio;
    std::vector<FluencePoint> fluence;         // the spectrum the ratio was formed over
    std::optional<ElectronSpectrum> spectrum;  // a computed one, with its primaries and knock-ons
    std::optional<EnergyBalance> balance;      // of a computed one
};

// The ratio of `medium` to `reference` over `source`, for the cut-off and
// slowing down of `options`; refused as the computation or the ratio is.
Result<SourceRatio> RatioOverSource(const RatioSource& source, const MediumStoppingPowers& medium,
                                    const MediumStoppingPowers& reference, const SpectrumOptions& options);

}  // namespace esp
