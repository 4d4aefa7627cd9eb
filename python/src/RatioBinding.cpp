/*
 * Exposes the Spencer-Attix beam functions and the published water-to-air fit as module functions.
 * Each beam function first validates the cut-off and turns it into MeV, then chooses a library
 * through LibraryFor and loads its media through mediumNamed. It runs the core computation with
 * the interpreter's lock released and converts the result into a RatioResult or a dict of NumPy
 * arrays. Because the cut-off is checked first, a bad cut-off raises ValueError before any library
 * is opened or material file read.
 */
#include "RatioBinding.h"

#include "Arrays.h"
#include "Errors.h"
#include "LibraryBinding.h"

#include "core/BeamQualityFit.h"
#include "core/BeamRatios.h"
#include "core/LibraryMedium.h"
#include "core/Limits.h"
#include "core/NumberFormat.h"

#include <cmath>
#include <pybind11/stl.h>
#include <vector>

namespace esp::python {

namespace py = pybind11;

namespace {

// A library material as the beam physics needs it, and the data set its
// file names.
struct Medium {
    // The stopping powers the beam computations read, built from the material's unrestricted
    // table.
    MediumStoppingPowers powers;
    std::optional<std::string> dataSet;  // none when the file names none
};

Medium mediumNamed(const Library& library, const std::string& name)
{
    // The result of MediumOf goes through Checked, so a table it cannot use raises. An empty data
    // set becomes None.
    const LoadedMaterial material = Checked(LoadMaterial(library, name, false));
    const std::string& dataSet = material.unrestricted.Origin.dataSet;
    return {Checked(MediumOf(material.unrestricted, name)),
            dataSet.empty() ? std::nullopt : std::optional<std::string>(dataSet)};
}

SpectrumOptions optionsFor(double cutoffKeV)
{
    // The negated test also refuses NaN, because every comparison with NaN is false and !(false &&
    // …) raises.
    if (!(cutoffKeV >= MinimumCutoffKeV && cutoffKeV <= MaximumCutoffKeV))
        throw py::value_error("cut-off " + PythonNumber(cutoffKeV) + " keV is outside "
                              + FormatGeneral(MinimumCutoffKeV) + " to " + FormatGeneral(MaximumCutoffKeV) + " keV");
    SpectrumOptions options;
    // The conversion is keV to MeV, so the value 10 becomes 0.01.
    options.cutoff = cutoffKeV / 1000;
    return options;
}

// source="co60" or source=("electrons", E0 in MeV).
struct SourceChoice {
    // With cobalt60 true, energy is not read.
    bool cobalt60 = true;
    double energy = 0;  // MeV, for electrons
};

SourceChoice sourceNamed(const py::handle& source)
{
    // Only the exact string "co60" names the cobalt source.
    if (py::isinstance<py::str>(source) && source.cast<std::string>() == "co60")
        return {true, 0};
    // A tuple or list of two items whose first item is "electrons" is accepted. Any other shape or
    // sequence type falls through to the ValueError.
    if ((py::isinstance<py::tuple>(source) || py::isinstance<py::list>(source)) && py::len(source) == 2) {
        const py::sequence pair = py::reinterpret_borrow<py::sequence>(source);
        if (py::isinstance<py::str>(pair[0]) && pair[0].cast<std::string>() == "electrons")
            return {false, pair[1].cast<double>()};
    }
    // The message ends with Python's repr of what the caller passed.
    throw py::value_error("source is 'co60' or ('electrons', E0) with E0 in MeV, not " + std::string(py::repr(source)));
}

Result<ElectronSource> sourceFor(const SourceChoice& choice, const MediumStoppingPowers& medium)
{
    // The Co-60 source is built from the medium's Z/A and always succeeds here. Any refusal of a
    // monoenergetic energy comes back in MonoenergeticSource's Result.
    if (choice.cobalt60)
        return Result<ElectronSource>::success(Cobalt60Source(medium.zOverA()));
    return MonoenergeticSource(choice.energy);
}

// What `compute` returns, computed without the interpreter's lock: the
// core's beam computations take milliseconds and touch no Python object.
template <typename Compute>
auto unlocked(const Compute& compute)
{
    // The lock is released for the lifetime of released and taken back before the result returns.
    // compute must therefore touch no Python object.
    const py::gil_scoped_release released;
    return compute();
}

// A spectrum given as (energies, fluence): the rules of esp ratio's spectrum
// file, energies ascending strictly from 0 to at most 1000 MeV, fluences not
// negative, every number finite.
std::vector<FluencePoint> spectrumPoints(const py::handle& spectrum)
{
    // A str is excluded because Python counts a str as a sequence, so "ab" would otherwise pass
    // the length test.
    if (!py::isinstance<py::sequence>(spectrum) || py::isinstance<py::str>(spectrum) || py::len(spectrum) != 2)
        throw py::value_error("spectrum is (energies, fluence): two sequences of numbers of one length");
    const py::sequence pair = py::reinterpret_borrow<py::sequence>(spectrum);
    // The cast turns any array-like of numbers into a DoubleArray.
    const DoubleArray energies = pair[0].cast<DoubleArray>();
    const DoubleArray fluence = pair[1].cast<DoubleArray>();
    // Both arrays must be 1-D, of the same length, and not empty.
    if (energies.ndim() != 1 || fluence.ndim() != 1 || energies.size() != fluence.size() || energies.size() == 0)
        throw py::value_error("spectrum is (energies, fluence): two sequences of numbers of one length, not empty");
    const std::span<const double> e = ElementsOf(energies);
    const std::span<const double> f = ElementsOf(fluence);
    std::vector<FluencePoint> points;
    for (std::size_t k = 0; k < e.size(); ++k) {
        // refuse always throws, and its message names the bad value and its index k.
        const auto refuse = [&](const std::string& what, double value, const std::string& problem) {
            throw py::value_error("spectrum " + what + " " + PythonNumber(value) + " (index " + std::to_string(k) + ") "
                                  + problem);
        };
        // Energy 0 is accepted, and so is EnergyMax itself.
        if (!std::isfinite(e[k]) || e[k] < 0 || e[k] > EnergyMax)
            refuse("energy", e[k], "is not a number from 0 to " + FormatGeneral(EnergyMax) + " MeV");
        // A repeated energy is refused, as with 0.5 after 0.5, and so is a descent.
        if (k > 0 && !(e[k] > e[k - 1]))
            refuse("energy", e[k], "does not ascend: energies ascend strictly");
        if (!std::isfinite(f[k]) || f[k] < 0)
            refuse("fluence", f[k], "is not a number of 0 or more");
        points.push_back({e[k], f[k]});
    }
    return points;
}

// Each of the four spectrum vectors becomes its own NumPy array under the key shown.
py::dict spectrumColumns(const ElectronSpectrum& spectrum)
{
    py::dict columns;
    columns["energy"] = ArrayOf(spectrum.energy);
    columns["fluence"] = ArrayOf(spectrum.fluence);
    columns["primaries"] = ArrayOf(spectrum.primaries);
    columns["knock_ons"] = ArrayOf(spectrum.knockOns);
    return columns;
}

// What esp.stopping_power_ratio returns.
struct RatioResult {
    std::string medium, reference;
    std::optional<std::string> dataSet;
    // The cut-off as the caller gave it, in keV, not the MeV value passed to the core.
    double cutoffKeV = 0;
    SpencerAttixResult sides;
    std::optional<double> energyBalance;  // computed spectra: deposited / expected - 1
    py::object spectrum = py::none();     // computed spectra: spectrumColumns
};

RatioResult stoppingPowerRatio(const std::string& mediumName, const std::string& referenceName,
                               const py::object& spectrum, const py::object& source, double cutoffKeV,
                               const std::optional<std::string>& dataSet, const Library* library)
{
    // Exactly one of spectrum and source is required. Giving both, or neither, raises.
    if (spectrum.is_none() == source.is_none())
        throw py::value_error("give a spectrum=(energies, fluence) or a source ('co60' or ('electrons', E0)), one");
    const SpectrumOptions options = optionsFor(cutoffKeV);
    const Library chosen = LibraryFor(library, dataSet);
    const Medium medium = mediumNamed(chosen, mediumName);
    const Medium reference = mediumNamed(chosen, referenceName);
    // Only the medium's data set is recorded; the reference's is not kept.
    RatioResult result{mediumName, referenceName, medium.dataSet, cutoffKeV, {}, std::nullopt, py::none()};
    if (!spectrum.is_none()) {
        // The given points are validated while the lock is held, since that step reads Python
        // objects. Only the integral runs unlocked.
        const std::vector<FluencePoint> points = spectrumPoints(spectrum);
        result.sides = Checked(unlocked(
            [&] { return SpencerAttixStoppingPowerRatio(points, medium.powers, reference.powers, options.cutoff); }));
        // A given spectrum leaves energyBalance and spectrum at their defaults, both None to
        // Python.
        return result;
    }
    // The source is parsed only after both media loaded, so an unknown material is reported before
    // a bad source. Co-60 takes the medium's Z/A, not the reference's.
    const ElectronSource electrons = Checked(sourceFor(sourceNamed(source), medium.powers));
    const BeamRatio ratio =
        Checked(unlocked([&] { return ComputeBeamRatio(electrons, medium.powers, reference.powers, options); }));
    result.sides = ratio.ratio;
    // energy_balance is the relative difference between the energy the spectrum deposits and the
    // energy its source sets in motion.
    result.energyBalance = ratio.balance.relativeDifference();
    result.spectrum = spectrumColumns(ratio.spectrum);
    return result;
}

py::dict slowingDownSpectrum(const std::string& mediumName, const py::object& source, double cutoffKeV,
                             const std::optional<std::string>& dataSet, const Library* library)
{
    const SpectrumOptions options = optionsFor(cutoffKeV);
    const Medium medium = mediumNamed(LibraryFor(library, dataSet), mediumName);
    // There is a single medium here and no reference. The order is otherwise the one
    // stopping_power_ratio follows for a source.
    const ElectronSource electrons = Checked(sourceFor(sourceNamed(source), medium.powers));
    return spectrumColumns(
        Checked(unlocked([&] { return ComputeSlowingDownSpectrum(electrons, medium.powers, options); })));
}

py::dict ratiosAgainstEnergy(const std::string& mediumName, const std::string& referenceName,
                             const DoubleArray& energies, double cutoffKeV, const std::optional<std::string>& dataSet,
                             const Library* library)
{
    const SpectrumOptions options = optionsFor(cutoffKeV);
    const Library chosen = LibraryFor(library, dataSet);
    const Medium medium = mediumNamed(chosen, mediumName);
    const Medium reference = mediumNamed(chosen, referenceName);
    const std::span<const double> given = ElementsOf(energies);
    // The energies are copied into a vector inside the unlocked call. The rows are read only after
    // the lock is back.
    const std::vector<RatioAtEnergy> table = Checked(unlocked([&] {
        return RatiosAgainstEnergy({given.begin(), given.end()}, medium.powers, reference.powers, options);
    }));
    std::vector<double> energy, ratio, balance;
    // Each column is taken from the rows the core returns, so "energy" lists the rows' energies,
    // not the input array as given.
    for (const RatioAtEnergy& row : table) {
        energy.push_back(row.energy);
        ratio.push_back(row.ratio.ratio);
        balance.push_back(row.balance.relativeDifference());
    }
    py::dict columns;
    columns["energy"] = ArrayOf(energy);
    columns["ratio"] = ArrayOf(ratio);
    columns["energy_balance"] = ArrayOf(balance);
    return columns;
}

std::string representation(const RatioResult& result)
{
    // The ratio and cut-off are written as Python writes numbers, and a missing data set as None.
    return "esp.RatioResult(ratio=" + PythonNumber(result.sides.ratio)
           + ", medium=" + std::string(py::repr(py::str(result.medium)))
           + ", reference=" + std::string(py::repr(py::str(result.reference))) + ", data_set="
           + std::string(py::repr(py::cast(result.dataSet))) + ", cutoff_kev=" + PythonNumber(result.cutoffKeV) + ")";
}

// The arguments that choose the library and the cut-off, documented once.
constexpr char LibraryArguments[] = R"doc(`cutoff_kev` is the cut-off energy Delta, 1 to 1000 keV. The materials
come from `library` (an esp.Library) when given, else from the bundled
library of `data_set`, "icru37" (the default) or "icru90"; giving both is
a ValueError.)doc";

// The shared library and cut-off text is appended after a blank line to each beam function's
// docstring.
std::string withLibraryArguments(const std::string& text) { return text + "\n\n" + LibraryArguments; }

}  // namespace

void AddBeamFunctions(py::module_& module)
{
    using namespace pybind11::literals;
    // The fields are read-only to Python. The four integral properties read the two sides of the
    // SpencerAttixResult.
    py::class_<RatioResult>(module, "RatioResult",
                            R"doc(A Spencer-Attix stopping-power ratio and the two integrals it is formed of.

ratio = (medium_integral + medium_track_ends) /
        (reference_integral + reference_track_ends),
each side in the fluence's unit times MeV2 cm2/g, as esp ratio writes
them.)doc")
        .def_readonly("medium", &RatioResult::medium, "The medium's name.")
        .def_readonly("reference", &RatioResult::reference, "The reference's name.")
        .def_readonly("data_set", &RatioResult::dataSet,
                      R"doc(The data set the medium's file names ("ICRU 37"); None when it names none.)doc")
        .def_readonly("cutoff_kev", &RatioResult::cutoffKeV, "The cut-off energy Delta in keV.")
        .def_property_readonly(
            "ratio", [](const RatioResult& r) { return r.sides.ratio; }, "The stopping-power ratio s_med,ref.")
        .def_property_readonly(
            "medium_integral", [](const RatioResult& r) { return r.sides.medium.integral; },
            "The integral of fluence times L_Delta of the medium from Delta up.")
        .def_property_readonly(
            "medium_track_ends", [](const RatioResult& r) { return r.sides.medium.trackEnds; },
            "The medium's track-end term, fluence(Delta) S_col(Delta) Delta.")
        .def_property_readonly(
            "reference_integral", [](const RatioResult& r) { return r.sides.reference.integral; },
            "The integral of fluence times L_Delta of the reference from Delta up.")
        .def_property_readonly(
            "reference_track_ends", [](const RatioResult& r) { return r.sides.reference.trackEnds; },
            "The reference's track-end term.")
        .def_readonly("energy_balance", &RatioResult::energyBalance,
                      R"doc(For a computed spectrum, the relative difference between the energy it
deposits and the energy its source sets in motion (less bremsstrahlung):
a check of the spectrum's numerics, held to 0.001. None for a given
spectrum.)doc")
        .def_readonly("spectrum", &RatioResult::spectrum,
                      R"doc(For a computed spectrum, its arrays as slowing_down_spectrum returns them;
None for a given spectrum.)doc")
        .def("__repr__", &representation);

    // Every argument after reference is keyword-only. spectrum and source both default to None, so
    // the one-of check decides which path runs.
    module.def("stopping_power_ratio", &stoppingPowerRatio, "medium"_a, "reference"_a, py::kw_only(),
               "spectrum"_a = py::none(), "source"_a = py::none(), "cutoff_kev"_a = DefaultCutoffKeV,
               "data_set"_a = py::none(), "library"_a = py::none(),
               withLibraryArguments(R"doc(The Spencer-Attix stopping-power ratio of two library materials (RatioResult).

Over a spectrum given as spectrum=(energies in MeV, fluence per MeV in
any unit), as esp ratio --spectrum reads it, or over the slowing-down
spectrum computed in the medium for source="co60" (the Compton electrons
of a Co-60 beam) or source=("electrons", E0) (monoenergetic electrons of
E0 MeV, 0.01 to 50 MeV), knock-on electrons of every generation included.

>>> esp.stopping_power_ratio("Water", "Air", source="co60").ratio)doc")
                   .c_str());
    module.def("slowing_down_spectrum", &slowingDownSpectrum, "medium"_a, "source"_a, py::kw_only(),
               "cutoff_kev"_a = DefaultCutoffKeV, "data_set"_a = py::none(), "library"_a = py::none(),
               withLibraryArguments(R"doc(The electron fluence spectrum a source sets up in a medium.

`source` is "co60" or ("electrons", E0). Returns a dict of NumPy arrays:
"energy" (MeV, from Delta up), "fluence" (per MeV, per photon/cm2 of each
Co-60 line or per electron per gram), and its parts "primaries" and
"knock_ons". Continuous slowing down by the total stopping power, knock-ons
by the Moller cross section; docs/BEAM_RATIOS.md states the method.)doc")
                   .c_str());
    // The default energies are built once from ClassicSourceEnergies. energies comes before
    // py::kw_only, so it may also be given positionally.
    module.def("ratios_against_energy", &ratiosAgainstEnergy, "medium"_a, "reference"_a,
               "energies"_a = std::vector<double>(std::begin(ClassicSourceEnergies), std::end(ClassicSourceEnergies)),
               py::kw_only(), "cutoff_kev"_a = DefaultCutoffKeV, "data_set"_a = py::none(), "library"_a = py::none(),
               withLibraryArguments(R"doc(The ratio for monoenergetic electrons of each energy E0 (MeV): the classic
table of s against E0, by default at 1, 2, 3, 5, 7, 10, 15, 20, 30 and 50 MeV.

Returns a dict of NumPy arrays: "energy", "ratio" and "energy_balance".)doc")
                   .c_str());
    // py::vectorize broadcasts numbers or arrays and calls the lambda for each pair. Checked
    // raises on the first pair the fit refuses.
    module.def("burns_water_air_ratio",
               py::vectorize([](double r50Cm, double depthCm) { return Checked(BurnsWaterAirRatio(r50Cm, depthCm)); }),
               "r50_cm"_a, "depth_cm"_a,
               R"doc(The published fit of s_w,air for clinical electron beams against R50 and depth.

D. T. Burns, G. X. Ding and D. W. O. Rogers, Med. Phys. 23, 383 (1996):
fitted to Monte Carlo spectra of real beams (ICRU 37 data, Delta = 10
keV); not computed by this module's physics. R50 from 1 to 20 cm, depths
from 0.02 to 1.2 R50; outside them a ValueError. Takes numbers or arrays.)doc");
    // The fit's reference depth is bound directly without vectorize, so it takes and returns a
    // single number.
    module.def("burns_reference_depth", &BurnsReferenceDepth, "r50_cm"_a,
               "The fit's reference depth z_ref = 0.6 R50 - 0.1 cm, in cm.");
}

}  // namespace esp::python
