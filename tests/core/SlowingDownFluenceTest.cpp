// The slowing-down spectra: energy conservation for every kind of source and
// medium, what the spectrum must hold by construction (the CSDA primaries, no
// knock-on above half the source energy, the source's electrons in number),
// convergence with the grid, and the refusals.
#include "core/SlowingDownFluence.h"

#include "core/EnergyBalance.h"
#include "core/KleinNishina.h"
#include "core/PhysicalConstants.h"
#include "support/LibraryMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

using namespace esp;

const MediumStoppingPowers& Medium(const std::string& name)
{
    static std::map<std::string, MediumStoppingPowers> loaded;
    const auto found = loaded.find(name);
    if (found != loaded.end())
        return found->second;
    return loaded.emplace(name, LoadLibraryMedium(ESP_LIBRARY_DIR, name)).first->second;
}

ElectronSpectrum Spectrum(const ElectronSource& source, const MediumStoppingPowers& medium,
                          const SpectrumOptions& options = {})
{
    const Result<ElectronSpectrum> spectrum = ComputeSlowingDownSpectrum(source, medium, options);
    EXPECT_TRUE(spectrum.ok()) << spectrum.error();
    return spectrum.value();
}

ElectronSource Mono(double energy) { return MonoenergeticSource(energy).value(); }

TEST(SlowingDownSpectrum, ConservesEnergyForCobaltAndElectronsInLowAndHighZMedia)
{
    const double energies[] = {0.1, 0.3, 1, 3, 10, 20, 50};
    for (const char* name : {"Water", "Air", "Graphite", "Lead"}) {
        const MediumStoppingPowers& medium = Medium(name);
        std::vector<ElectronSource> sources{Cobalt60Source(medium.zOverA())};
        for (const double e : energies)
            sources.push_back(Mono(e));
        for (const SlowingDown slowingDown : {SlowingDown::Total, SlowingDown::Collision}) {
            for (const ElectronSource& source : sources) {
                SpectrumOptions options;
                options.slowingDown = slowingDown;
                const EnergyBalance balance = CheckEnergyBalance(Spectrum(source, medium, options), medium);
                EXPECT_TRUE(balance.holds()) << name << ", " << source.description << ", "
                                             << (slowingDown == SlowingDown::Total ? "total" : "collision")
                                             << ": off by " << balance.relativeDifference();
                if (slowingDown == SlowingDown::Collision) {
                    EXPECT_EQ(balance.bremsstrahlung, 0);
                }
            }
        }
    }
    // In lead most of a 50 MeV electron's energy leaves as bremsstrahlung:
    // the balance holds with it, not without it.
    const EnergyBalance lead = CheckEnergyBalance(Spectrum(Mono(50), Medium("Lead")), Medium("Lead"));
    EXPECT_GT(lead.bremsstrahlung, 0.5 * lead.sourceEnergy);
}

TEST(SlowingDownSpectrum, TheBalanceFindsASpectrumWithoutItsKnockOns)
{
    ElectronSpectrum spectrum = Spectrum(Mono(10), Medium("Water"));
    ASSERT_TRUE(CheckEnergyBalance(spectrum, Medium("Water")).holds());
    spectrum.fluence = spectrum.primaries;
    const EnergyBalance balance = CheckEnergyBalance(spectrum, Medium("Water"));
    EXPECT_FALSE(balance.holds());
    EXPECT_LT(balance.relativeDifference(), -0.05);  // the knock-ons' energy is missing
}

TEST(SlowingDownSpectrum, MonoenergeticPrimariesAreTheCsdaSpectrumWithKnockOnsBelowHalfTheEnergy)
{
    const MediumStoppingPowers& water = Medium("Water");
    const ElectronSpectrum spectrum = Spectrum(Mono(10), water);
    ASSERT_EQ(spectrum.energy.front(), 0.01);
    ASSERT_EQ(spectrum.energy.back(), 10.0);
    ASSERT_TRUE(std::is_sorted(spectrum.energy.begin(), spectrum.energy.end()));
    for (std::size_t i = 0; i < spectrum.energy.size(); ++i) {
        const double e = spectrum.energy[i];
        // One electron per gram crosses every energy below E0: Phi = 1/S.
        EXPECT_NEAR(spectrum.primaries[i] * water.total(e), 1.0, 1e-14) << e;
        if (e >= 5.0) {
            EXPECT_EQ(spectrum.knockOns[i], 0) << e;
        } else {
            EXPECT_GT(spectrum.knockOns[i], 0) << e;
        }
        EXPECT_DOUBLE_EQ(spectrum.fluence[i], spectrum.primaries[i] + spectrum.knockOns[i]);
    }
    // Below 2 Delta an electron makes no knock-on.
    const ElectronSpectrum slow = Spectrum(Mono(0.015), water);
    EXPECT_TRUE(std::all_of(slow.knockOns.begin(), slow.knockOns.end(), [](double k) { return k == 0; }));
}

TEST(SlowingDownSpectrum, CobaltSpectrumCarriesEveryComptonElectronAboveTheCutoff)
{
    const MediumStoppingPowers& water = Medium("Water");
    const ElectronSource source = Cobalt60Source(water.zOverA());
    const ElectronSpectrum spectrum = Spectrum(source, water);
    EXPECT_NEAR(spectrum.energy.back(), ComptonEdge(1.3325), 1e-15);
    EXPECT_EQ(spectrum.primaries.back(), 0);
    // The primaries crossing Delta, S(Delta) Phi_p(Delta), and those born
    // below it make up every Compton electron: N_A (Z/A) (sigma_1 + sigma_2).
    const double cutoff = spectrum.options.cutoff;
    double bornBelow = 0;
    for (int part = 0; part < 1000; ++part) {
        const double t = cutoff * (part + 0.5) / 1000;
        bornBelow += source.density(t) * cutoff / 1000;
    }
    const double crossing = water.total(cutoff) * spectrum.primaries.front();
    const double all = constants::AvogadroPerMol * water.zOverA()
                       * (KleinNishinaCrossSection(1.1732) + KleinNishinaCrossSection(1.3325));
    EXPECT_NEAR(crossing + bornBelow, all, 1e-6 * all);
}

TEST(SlowingDownSpectrum, FourTimesTheGridChangesNeitherRatioNorBalance)
{
    const MediumStoppingPowers& water = Medium("Water");
    for (const ElectronSource& source : {Cobalt60Source(water.zOverA()), Mono(20)}) {
        SpectrumOptions fine;
        fine.pointsPerDecade = 4 * SpectrumOptions{}.pointsPerDecade;
        const ElectronSpectrum usual = Spectrum(source, water);
        const ElectronSpectrum finer = Spectrum(source, water, fine);
        EXPECT_GT(finer.energy.size(), 3 * usual.energy.size());
        // The fluence at Delta, where every generation of knock-ons adds up.
        EXPECT_NEAR(usual.fluence.front(), finer.fluence.front(), 1e-4 * finer.fluence.front()) << source.description;
        EXPECT_LT(std::abs(CheckEnergyBalance(finer, water).relativeDifference()), 1e-5) << source.description;
    }
}

TEST(SlowingDownSpectrum, RefusesWhatItCannotCompute)
{
    const MediumStoppingPowers& water = Medium("Water");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const MediumStoppingPowers shortTable(
        "short table", [nan](double e) { return e > 1.0 ? nan : 2.0; }, [](double) { return 0.0; }, 0.5);
    const MediumStoppingPowers noElectrons(
        "no electrons", [](double) { return 2.0; }, [](double) { return 0.0; }, 0.0);
    SpectrumOptions noCutoff, coarse, highCutoff;
    noCutoff.cutoff = 0;
    coarse.pointsPerDecade = 5;
    highCutoff.cutoff = 0.1;
    struct Case {
        const char* what;
        ElectronSource source;
        const MediumStoppingPowers& medium;
        SpectrumOptions options;
        const char* message;
    };
    const Case cases[] = {
        {"no cut-off", Mono(1), water, noCutoff, "cut-off must be a positive energy"},
        {"coarse grid", Mono(1), water, coarse, "10 points per decade"},
        {"source below the cut-off", Mono(0.05), water, highCutoff, "no electron in motion at or above the cut-off"},
        {"no stopping power", Mono(2), shortTable, {}, "stopping power of short table is not positive at"},
        {"no Z/A", Mono(2), noElectrons, {}, "Z/A of no electrons must be positive"},
    };
    for (const Case& c : cases) {
        const Result<ElectronSpectrum> spectrum = ComputeSlowingDownSpectrum(c.source, c.medium, c.options);
        ASSERT_FALSE(spectrum.ok()) << c.what;
        EXPECT_NE(spectrum.error().find(c.message), std::string::npos) << c.what << ": " << spectrum.error();
    }
    for (const double energy : {0.005, 60.0}) {
        const Result<ElectronSource> source = MonoenergeticSource(energy);
        ASSERT_FALSE(source.ok()) << energy;
        EXPECT_NE(source.error().find("from 0.01 to 50 MeV"), std::string::npos) << source.error();
    }
}

}  // namespace
