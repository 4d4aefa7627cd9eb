// esp ratio forms its ratios over the library's tables: S_col interpolated
// log-log between the rows of the unrestricted file and L_Delta derived from
// it by the Moller cross section. Before, it evaluated the generator's
// physics at every energy, for the generator's catalogue only. Here both are
// fed to the same Spencer-Attix rule: the derived L_Delta is the generator's
// restricted formula (ICRU 37 eq. 2.4) to rounding, and the ratios over the
// library's tables differ from the generator's by what the log-log
// interpolation between the rows and the six digits of the files leave: a
// few parts in a million over spectra of a few points, up to 2.5e-5 over the
// computed spectra, which weigh the energies near Delta, and up to 9e-5 for
// lead, whose S_col bends most there.
#include "CollisionStoppingPower.h"
#include "DensityEffect.h"
#include "LibraryGenerator.h"
#include "Material.h"

#include "core/BeamRatios.h"
#include "core/LibraryMedium.h"
#include "core/SpencerAttixRatio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace esp;

const libgen::Catalogue& TheCatalogue()
{
    static const libgen::Catalogue loaded =
        libgen::Catalogue::Load(LIBGEN_CATALOGUE, libgen::CatalogueParts::CollisionOnly);
    return loaded;
}

// The generator's collision physics of one catalogue material, at any energy.
class GeneratorPhysics {
public:
    explicit GeneratorPhysics(const libgen::Material& material)
        : parameters_{libgen::ZOverA(TheCatalogue(), material), material.meanExcitationEnergyEv},
          densityEffect_(TheCatalogue(), material)
    {}

    double collision(double e) const { return libgen::CollisionStoppingPower(e, parameters_, densityEffect_(e)); }
    double restricted(double e, double cutoff) const
    {
        return libgen::RestrictedCollisionStoppingPower(e, cutoff, parameters_, densityEffect_(e));
    }
    // A medium whose S_col is this physics (no radiative part: the ratio over
    // a given spectrum does not use it).
    MediumStoppingPowers medium(const std::string& name) const
    {
        return MediumStoppingPowers(
            name, [physics = *this](double e) { return physics.collision(e); }, [](double) { return 0.0; },
            parameters_.zOverA);
    }

private:
    libgen::CollisionParameters parameters_;
    libgen::DensityEffect densityEffect_;
};

GeneratorPhysics PhysicsOf(const std::string& name, DataSet set)
{
    for (const libgen::Material& m : libgen::LibraryMaterials(TheCatalogue(), set))
        if (m.name == name)
            return GeneratorPhysics(m);
    throw std::invalid_argument("no material " + name);
}

TEST(CoreRatioAgreement, RestrictedFromCollisionIsTheGeneratorsFormulaForEveryMaterial)
{
    for (const libgen::Material& material : libgen::LibraryMaterials(TheCatalogue())) {
        const GeneratorPhysics physics(material);
        const MediumStoppingPowers medium = physics.medium(material.name);
        for (const double cutoff : {0.001, 0.01, 0.1}) {
            for (double e = 0.01; e <= 1000.0; e *= 1.6) {
                const double generator = physics.restricted(e, cutoff);
                ASSERT_NEAR(medium.restricted(e, cutoff), generator, 1e-12 * generator)
                    << material.name << " at " << e << " MeV, Delta " << cutoff;
            }
        }
    }
}

TEST(CoreRatioAgreement, TheLibrarysTablesGiveTheGeneratorsRatiosToWithinOnePartInTenThousand)
{
    struct Pair {
        const char* medium;
        const char* reference;
        DataSet set;
        const char* library;
        double tolerance;  // relative
    };
    const Pair pairs[] = {
        {"Water", "Air", DataSet::Icru37, ESP_LIBRARY_DIR, 3e-5},
        {"Graphite", "Air", DataSet::Icru37, ESP_LIBRARY_DIR, 3e-5},
        {"Lithium fluoride", "Air", DataSet::Icru37, ESP_LIBRARY_DIR, 3e-5},
        {"Lead", "Water", DataSet::Icru37, ESP_LIBRARY_DIR, 1e-4},
        {"Water", "Air", DataSet::Icru90, ESP_LIBRARY_ICRU90_DIR, 3e-5},
        {"Bone cortical (ICRP)", "Graphite", DataSet::Icru90, ESP_LIBRARY_ICRU90_DIR, 3e-5},
    };
    for (const Pair& pair : pairs) {
        const RatioMedia library = LoadRatioMedia(Library(pair.library), pair.medium, pair.reference).value();
        const MediumStoppingPowers medium = PhysicsOf(pair.medium, pair.set).medium(pair.medium);
        const MediumStoppingPowers reference = PhysicsOf(pair.reference, pair.set).medium(pair.reference);
        // Spectra as files hold them, and computed ones.
        const std::vector<std::vector<FluencePoint>> spectra{
            {{0.001, 0}, {0.005, 2.1}, {0.01, 3.4}, {0.1, 1.2}, {1.0, 0.6}, {6.0, 0.3}},
            {{0.008, 4}, {0.018, 2}, {0.5, 1}},
            {{0.05, 1}, {0.2, 2}, {3, 0.5}},
            {{2.5, 1}},
            FluencePoints(
                ComputeSlowingDownSpectrum(Cobalt60Source(library.medium.zOverA()), library.medium, {}).value()),
            FluencePoints(ComputeSlowingDownSpectrum(MonoenergeticSource(20).value(), library.medium, {}).value())};
        for (const double cutoff : {0.005, 0.01}) {
            for (const std::vector<FluencePoint>& spectrum : spectra) {
                const double fromTables =
                    SpencerAttixStoppingPowerRatio(spectrum, library.medium, library.reference, cutoff).value().ratio;
                const double fromPhysics =
                    SpencerAttixStoppingPowerRatio(spectrum, medium, reference, cutoff).value().ratio;
                EXPECT_NEAR(fromTables, fromPhysics, pair.tolerance * fromPhysics)
                    << pair.medium << "/" << pair.reference << ", " << spectrum.size() << " points, Delta " << cutoff;
            }
        }
    }
}

}  // namespace
