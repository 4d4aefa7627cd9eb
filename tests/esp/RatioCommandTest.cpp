// esp ratio run in-process on the generated libraries: the figures are the
// core's over the library's materials (those a user adds too), for spectra
// from files and computed ones; the published fit stands apart; a spectrum's
// unit of fluence and a byte-order mark change no figure; and every refusal
// is one line.
#include "CommandError.h"
#include "EspRun.h"

#include "core/BeamQualityFit.h"
#include "core/BeamRatios.h"
#include "core/LibraryMedium.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

using namespace esp;
using namespace esp::cli::testing;
namespace fs = std::filesystem;

namespace {

// The shared start of most runs below. Each case appends its own options through With.
const std::vector<std::string> WaterToAir = {"ratio", "--medium", "Water", "--reference", "Air"};

// The arguments are taken by value, so WaterToAir and other shared vectors stay unchanged.
std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<std::string> more)
{
    args.insert(args.end(), more);
    return args;
}

// Loads the two materials through the core, from the same library folder esp reads. The expected
// figures then come from the same data as esp's output.
RatioMedia Media(const char* library, const std::string& medium, const std::string& reference)
{
    const Result<RatioMedia> media = LoadRatioMedia(Library(library), medium, reference);
    EXPECT_TRUE(media.ok()) << media.error();
    return media.value();
}

// The CSV (or TSV) record of a run: its header's names against its values.
std::map<std::string, std::string> Record(const Outcome& run, char separator = ',')
{
    const auto rows = Cells(run.out, separator);
    EXPECT_EQ(rows.size(), 2u) << run.out;
    std::map<std::string, std::string> record;
    // The row count is tested in the loop condition, so rows[1] is read only when it exists.
    for (std::size_t i = 0; rows.size() == 2 && i < rows[0].size(); ++i)
        record[rows[0][i]] = rows[1][i];
    return record;
}

}  // namespace

TEST(Ratio, PrintsTheRatioAndEachSidesParts)
{
    ScratchFolder folder;
    // The lowest point, 0.005 MeV (5 keV), lies below the default 10 keV cut-off, so the track-end
    // terms are non-zero.
    const fs::path spectrum = folder.write("spectrum.csv", "energy_MeV,fluence\n0.005,1\n0.02,3\n0.5,2\n2,0.5\n");
    const Outcome run = Esp(With(WaterToAir, {"--spectrum", spectrum.string()}));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Cells(run.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"medium", "reference", "data_set", "cutoff_keV", "ratio", "medium_integral",
                                        "medium_track_ends", "reference_integral", "reference_track_ends"}));
    EXPECT_EQ(std::vector<std::string>(rows[1].begin(), rows[1].begin() + 4),
              (std::vector<std::string>{"Water", "Air", "ICRU 37", "1.00000E+01"}));
    std::vector<double> v;
    for (std::size_t i = 4; i < rows[1].size(); ++i)
        v.push_back(std::stod(rows[1][i]));
    // The ratio is the sum of the medium's integral and track-end term over the same sum for the
    // reference. The tolerance is relative, 1e-5, because each value is printed to six significant
    // digits.
    EXPECT_NEAR(v[0], (v[1] + v[2]) / (v[3] + v[4]), 1e-5 * v[0]);
    EXPECT_GT(v[2], 0);  // the spectrum reaches below the cut-off

    // A spectrum at one energy, read from standard input: L_med/L_ref there,
    // with the data set's library (ICRU 90 water has I = 78 eV).
    for (const auto& [library, option] : {std::pair{ESP_LIBRARY_DIR, "icru37"}, {ESP_LIBRARY_ICRU90_DIR, "icru90"}}) {
        const RatioMedia media = Media(library, "Water", "Graphite");
        // At one energy the ratio is the ratio of restricted stopping powers. It is taken at 1 MeV
        // with a cut-off of 0.005 MeV, matching "--cutoff 5" in keV.
        const double expected = media.medium.restricted(1.0, 0.005) / media.reference.restricted(1.0, 0.005);
        // The second argument is standard input: one point, at 1 MeV with fluence 1, read through
        // "--spectrum -".
        const Outcome one = Esp({"ratio", "--medium", "Water", "--reference", "Graphite", "--cutoff", "5", "--data-set",
                                 option, "--format", "json", "--spectrum", "-"},
                                "1,1\n");
        ASSERT_EQ(one.status, 0) << one.err;
        EXPECT_NE(one.out.find("\"ratio\": " + SixDigits(expected) + ","), std::string::npos) << one.out;
        // The data set printed is the one the loaded files name, for each of the two shipped
        // libraries.
        EXPECT_NE(one.out.find("\"data_set\": \"" + media.dataSet + "\""), std::string::npos) << one.out;
        EXPECT_NE(one.out.find("\"cutoff_keV\": 5.00000E+00"), std::string::npos) << one.out;
    }
}

// The ratio's output, byte for byte in each format: scripts parse it, so its
// layout must not drift when the code that writes it changes. The figures
// are those the generator's physics gave when esp ratio evaluated it instead
// of reading the library: the two agree to the six digits shown here.
TEST(Ratio, OutputIsTheSameByteForByteInEachFormat)
{
    const std::string spectrum =
        "energy_MeV,fluence_per_MeV\n0.001,0\n0.005,2.1\n0.01,3.4\n0.1,1.2\n1.0,0.6\n6.0,0.3\n";
    // The order is cut-off, ratio, then integral and track ends for the medium and for the
    // reference. The ratio checks by hand: (8.33233 + 0.348284) / (8.28448 + 0.356471) = 8.680614
    // / 8.640951 ≈ 1.00459.
    const std::string values = "5.00000E+00,1.00459E+00,8.33233E+00,3.48284E-01,8.28448E+00,3.56471E-01";
    std::string tabbed = values;
    // The TSV expectation is the same values with each comma made a tab.
    std::replace(tabbed.begin(), tabbed.end(), ',', '\t');
    const struct {
        const char* format;
        std::string out;
    } cases[] = {
        {"csv", "medium,reference,data_set,cutoff_keV,ratio,medium_integral,medium_track_ends,reference_integral,"
                "reference_track_ends\nBone cortical (ICRP),Graphite,ICRU 90,"
                    + values + "\n"},
        {"tsv",
         "medium\treference\tdata_set\tcutoff_keV\tratio\tmedium_integral\tmedium_track_ends\treference_integral\t"
         "reference_track_ends\nBone cortical (ICRP)\tGraphite\tICRU 90\t"
             + tabbed + "\n"},
        {"json", "{\"medium\": \"Bone cortical (ICRP)\", \"reference\": \"Graphite\", \"data_set\": \"ICRU 90\", "
                 "\"cutoff_keV\": 5.00000E+00, \"ratio\": 1.00459E+00, \"medium_integral\": 8.33233E+00, "
                 "\"medium_track_ends\": 3.48284E-01, \"reference_integral\": 8.28448E+00, \"reference_track_ends\": "
                 "3.56471E-01}\n"},
    };
    for (const auto& c : cases) {
        // All three formats read the same spectrum from standard input, with the ICRU 90 library
        // and a 5 keV cut-off.
        const Outcome run = Esp({"ratio", "--medium", "Bone cortical (ICRP)", "--reference", "Graphite", "--data-set",
                                 "icru90", "--cutoff", "5", "--format", c.format, "--spectrum", "-"},
                                spectrum);
        EXPECT_EQ(run.status, 0) << run.err;
        // A clean run writes nothing to the error stream, so no warning leaks into what scripts
        // read.
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out) << c.format;
    }
}

TEST(Ratio, ComputedSpectraGiveTheCoresFiguresWithTheirSourceAndBalance)
{
    const struct {
        std::vector<std::string> options;
        const char* library;
        const char* source;
        double energy;  // 0 for Co-60
    } cases[] = {
        {{"--source", "co60"}, ESP_LIBRARY_DIR, "Co-60", 0},
        {{"--source", "co60", "--data-set", "icru90"}, ESP_LIBRARY_ICRU90_DIR, "Co-60", 0},
        {{"--source", "electrons:10", "--cutoff", "5"}, ESP_LIBRARY_DIR, "electrons of 10 MeV", 10},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = WaterToAir;
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome run = Esp(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const RatioMedia media = Media(c.library, "Water", "Air");
        // Only the case that passes --cutoff asks for 5 keV. The others use the default of 10 keV,
        // written here in MeV as the core expects.
        const bool fine = std::find(c.options.begin(), c.options.end(), "--cutoff") != c.options.end();
        const SpectrumOptions options{fine ? 0.005 : 0.01};
        // A positive energy selects the monoenergetic electron beam. Zero selects the Co-60
        // spectrum, computed by the core with the same options esp used.
        const BeamRatio beam = (c.energy > 0 ? MonoenergeticBeamRatio(c.energy, media.medium, media.reference, options)
                                             : Cobalt60BeamRatio(media.medium, media.reference, options))
                                   .value();
        const std::map<std::string, std::string> record = Record(run);
        EXPECT_EQ(record.at("source"), c.source);
        EXPECT_EQ(record.at("data_set"), media.dataSet);
        // The core works in MeV and the output in keV. For example, 0.005 × 1000 is printed as
        // 5.00000E+00.
        EXPECT_EQ(record.at("cutoff_keV"), SixDigits(options.cutoff * 1000));
        EXPECT_EQ(record.at("ratio"), SixDigits(beam.ratio.ratio));
        EXPECT_EQ(record.at("medium_integral"), SixDigits(beam.ratio.medium.integral));
        EXPECT_EQ(record.at("reference_track_ends"), SixDigits(beam.ratio.reference.trackEnds));
        // The energy-balance check of the computed spectrum is printed beside the ratio, as a
        // relative difference.
        EXPECT_EQ(record.at("energy_balance_difference"), SixDigits(beam.balance.relativeDifference()));

        // The spectrum itself, one row a grid point.
        args.push_back("--print-spectrum");
        // The same arguments plus --print-spectrum print the spectrum in place of the ratio.
        const Outcome spectrum = Esp(args);
        ASSERT_EQ(spectrum.status, 0) << spectrum.err;
        const auto rows = Cells(spectrum.out);
        // One header row plus one row for each point of the core's energy grid.
        ASSERT_EQ(rows.size(), beam.spectrum.energy.size() + 1);
        // Each row also says what the spectrum is: medium, data set, cut-off, source.
        EXPECT_EQ(rows[0],
                  (std::vector<std::string>{"energy_MeV", "fluence_per_MeV", "primaries_per_MeV", "knock_ons_per_MeV",
                                            "medium", "data_set", "cutoff_keV", "source"}));
        const std::size_t last = beam.spectrum.energy.size() - 1;
        // The first grid point is the cut-off energy itself. Its row repeats the medium, data set,
        // cut-off and source of the ratio run.
        EXPECT_EQ(rows[1], (std::vector<std::string>{
                               SixDigits(options.cutoff), SixDigits(beam.spectrum.fluence[0]),
                               SixDigits(beam.spectrum.primaries[0]), SixDigits(beam.spectrum.knockOns[0]), "Water",
                               record.at("data_set"), SixDigits(options.cutoff * 1000), record.at("source")}));
        EXPECT_EQ(rows.back()[0], SixDigits(beam.spectrum.energy[last]));
    }
}

TEST(Ratio, TheTableOfSourceEnergiesNamesItsMaterialsDataSetAndCutoffOnEveryRow)
{
    const RatioMedia media = Media(ESP_LIBRARY_DIR, "Water", "Air");
    const std::vector<double> classic(std::begin(ClassicSourceEnergies), std::end(ClassicSourceEnergies));
    // Empty options take the core's defaults, whose 10 keV cut-off matches the 1.00000E+01
    // expected on every row.
    const std::vector<RatioAtEnergy> expected = RatiosAgainstEnergy(classic, media.medium, media.reference, {}).value();
    const Outcome run = Esp(With(WaterToAir, {"--table"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Cells(run.out);
    // Without energies on the command line, --table uses every energy of ClassicSourceEnergies,
    // one row each.
    ASSERT_EQ(rows.size(), classic.size() + 1);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"medium", "reference", "data_set", "cutoff_keV", "source", "e0_MeV",
                                                 "ratio", "energy_balance_difference"}));
    for (std::size_t i = 0; i < classic.size(); ++i)
        EXPECT_EQ(rows[i + 1],
                  (std::vector<std::string>{"Water", "Air", "ICRU 37", "1.00000E+01", "monoenergetic electrons",
                                            SixDigits(classic[i]), SixDigits(expected[i].ratio.ratio),
                                            SixDigits(expected[i].balance.relativeDifference())}));

    // Energies of the user's, on the command line or standard input; JSON
    // names the materials, data set and cut-off once.
    const Outcome two = Esp(With(WaterToAir, {"--table", "--format", "json", "5", "0.5"}));
    ASSERT_EQ(two.status, 0) << two.err;
    // Only the opening of the JSON is compared. The first row, for 5 MeV, is matched against
    // expected[3], so this relies on the fourth classic energy being 5 MeV.
    EXPECT_EQ(two.out.rfind("{\"medium\": \"Water\", \"reference\": \"Air\", \"data_set\": \"ICRU 37\", "
                            "\"cutoff_keV\": 1.00000E+01, \"source\": \"monoenergetic electrons\", \"rows\": [\n"
                            "{\"e0_MeV\": 5.00000E+00, \"ratio\": "
                                + SixDigits(expected[3].ratio.ratio) + ", ",
                            0),
              0u)
        << two.out;
    // A lone "-" after --table reads the energies from standard input, one per line, and gives the
    // same table as the command line.
    EXPECT_EQ(Cells(Esp(With(WaterToAir, {"--table", "-"}), "5\n0.5\n").out),
              Cells(Esp(With(WaterToAir, {"--table", "5", "0.5"})).out));
}

TEST(Ratio, AMaterialAddedWithEspMaterialServesAsTheLibrarysOwn)
{
    // Water and air made again from their compositions, in a library of
    // their own: the same Co-60 ratio as the library's Water and Air.
    ScratchFolder folder;
    // The two folders are made beforehand. The material command then writes each new material into
    // this library.
    for (const char* part : {"STP", "RST"})
        fs::create_directories(folder.path() / part);
    const std::string library = folder.path().string();
    // Water and air are given by mass fractions, mean excitation energy and state. The ratio below
    // is compared only at the six digits printed.
    for (const std::vector<std::string>& made :
         {std::vector<std::string>{"material", "--name", "My water", "--density", "1", "--fractions",
                                   "H:0.111894,O:0.888106", "--mean-excitation-energy", "75", "--state", "Liquid",
                                   library},
          {"material", "--name", "My air", "--density", "0.00120479", "--fractions",
           "C:0.000124,N:0.755267,O:0.231781,Ar:0.012827", "--mean-excitation-energy", "85.7", "--state", "Gas",
           library}})
        ASSERT_EQ(Esp(made).status, 0);
    const Outcome mine =
        Esp({"ratio", "--library", library, "--medium", "My water", "--reference", "My air", "--source", "co60"});
    ASSERT_EQ(mine.status, 0) << mine.err;
    const Outcome ours = Esp(With(WaterToAir, {"--source", "co60"}));
    EXPECT_EQ(Record(mine).at("ratio"), Record(ours).at("ratio"));
}

TEST(Ratio, AByteOrderMarkAHeaderAndTheUnitOfTheFluenceChangeNoFigure)
{
    // The reference run: three points with no header and no byte-order mark.
    const std::string plain = "0.001,100\n0.05,20\n1,1\n";
    const Outcome reference = Esp(With(WaterToAir, {"--spectrum", "-"}), plain);
    ASSERT_EQ(reference.status, 0) << reference.err;
    const std::string ratio = Record(reference).at("ratio");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + plain},
        {"a byte-order mark and a header", "\xEF\xBB\xBF"
                                           "E (MeV);Phi (1/MeV)\n"
                                               + plain},
        {"fluences near 1e306", "0.001,1e306\n0.05,2e305\n1,1e304\n"},
        {"subnormal fluences", "0.001,1e-310\n0.05,2e-311\n1,1e-312\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = Esp(With(WaterToAir, {"--spectrum", "-"}), c.text);
        ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
        EXPECT_EQ(Record(run).at("ratio"), ratio) << c.what;
    }

    // Sides beyond the range of doubles are left out, never printed as inf.
    const Outcome huge = Esp(With(WaterToAir, {"--format", "json", "--spectrum", "-"}), "0.001,1.7e308\n1,1.7e308\n");
    ASSERT_EQ(huge.status, 0) << huge.err;
    const std::string unit = Record(Esp(With(WaterToAir, {"--spectrum", "-"}), "0.001,1\n1,1\n")).at("ratio");
    EXPECT_NE(huge.out.find("\"ratio\": " + unit + ","), std::string::npos) << huge.out;
    EXPECT_NE(huge.out.find("\"medium_integral\": null"), std::string::npos) << huge.out;
    for (const char* nonFinite : {"inf", "nan"})
        EXPECT_EQ(huge.out.find(nonFinite), std::string::npos) << huge.out;
    // The overflow is reported as a warning on the error stream, yet the run still succeeds.
    EXPECT_EQ(huge.err.rfind("esp: warning: the integrals lie beyond the range of numbers", 0), 0u) << huge.err;

    // A first line with a number in it is a point or an error, never a header.
    const Outcome dropped = Esp(With(WaterToAir, {"--spectrum", "-"}), "\xEF\xBB\xBF"
                                                                       "nan,1\n1,1\n");
    // Even after a byte-order mark, a first line whose fields parse as numbers is taken as a
    // point. "nan" is refused with ExitBadInput and the line quoted.
    EXPECT_EQ(dropped.status, cli::ExitBadInput);
    EXPECT_EQ(dropped.err, "esp: standard input line 1: 'nan,1' is not an energy and a fluence (two numbers, such as "
                           "0.5,1.2e3)\n");
}

TEST(Ratio, TheCutoffIsTheLibrarysUnlessOneIsAsked)
{
    // A library of its own whose restricted files are for 5 keV.
    ScratchFolder folder;
    for (const char* part : {"STP", "RST"})
        fs::create_directories(folder.path() / part);
    const std::string library = folder.path().string();
    // Both materials are generated with restricted files for a 5 keV cut-off, so the library's own
    // cut-off is 5 keV.
    for (const char* name : {"Air", "Water"})
        ASSERT_EQ(Esp({"material", "--name", name, "--density", "1", "--formula",
                       name == std::string("Air") ? "N2" : "H2O", "--cutoff", "5", library})
                      .status,
                  0);
    const std::vector<std::string> args = {"ratio",       "--library", library,    "--medium", "Water",
                                           "--reference", "Air",       "--source", "co60"};
    // With no --cutoff, the cut-off is the one the library's files were made for.
    EXPECT_EQ(Record(Esp(args)).at("cutoff_keV"), "5.00000E+00");
    // An explicit --cutoff overrides the files' own, here 20 keV.
    EXPECT_EQ(Record(Esp(With(args, {"--cutoff", "20"}))).at("cutoff_keV"), "2.00000E+01");
}

TEST(Ratio, ThePublishedFitStandsAloneAndNamesItself)
{
    // The fit takes its two values, R50 and the depth, after the options, with no materials or
    // spectrum given.
    const Outcome run = Esp({"ratio", "--burns", "5", "2.9", "--format", "tsv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::map<std::string, std::string> record = Record(run, '\t');
    EXPECT_EQ(record.at("fit"), "Burns, Ding and Rogers, Med. Phys. 23, 383 (1996)");
    // The fit is reported as ICRU 37 data at 10 keV, even though no library was read.
    EXPECT_EQ(record.at("data_set"), "ICRU 37");
    EXPECT_EQ(record.at("cutoff_keV"), "1.00000E+01");
    EXPECT_EQ(record.at("ratio"), SixDigits(BurnsWaterAirRatio(5, 2.9).value()));
}

TEST(Ratio, RefusalsAreOneLine)
{
    ScratchFolder folder;
    // A valid spectrum file, used only to show that --spectrum conflicts with --source.
    const std::string good = folder.write("good.csv", "0.001,1\n1,1\n").string();
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {WaterToAir, 2,
         "esp: no spectrum chosen: give --source co60, --source electrons:E0, --spectrum FILE or --table"},
        {With(WaterToAir, {"--source", "co60", "--spectrum", good}), 2,
         "esp: give one of --source, --spectrum and --table"},
        {With(WaterToAir, {"--source", "cobalt"}), 2, "esp: unknown source 'cobalt': use co60, or electrons:E0"},
        {With(WaterToAir, {"--source", "electrons:60"}), 2, "esp: electron energy '60' MeV is outside 0.01 to 50 MeV"},
        {With(WaterToAir, {"--source", "electrons:ten"}), 2, "esp: electron energy 'ten' is not a number"},
        {With(WaterToAir, {"--table", "10", "60"}), 2,
         "esp: source energy '60' (value 2 on the command line) is outside 0.01 to 50 MeV"},
        {With(WaterToAir, {"--table", "--print-spectrum"}), 2, "esp: --print-spectrum prints one spectrum"},
        {With(WaterToAir, {"--source", "co60", "5"}), 2, "esp: unexpected value '5': values follow --table"},
        {With(WaterToAir, {"--source", "co60", "--data-set", "icru90", "--library", ESP_LIBRARY_DIR}), 2,
         "esp: give either --library or --data-set, not both"},
        {{"ratio", "--burns", "5"}, 2, "esp: --burns takes two values after the options: R50 and the depth"},
        {{"ratio", "--burns", "--medium", "Water", "5", "3"},
         2,
         "esp: --burns gives the published fit on its own, for water to air with ICRU 37 data and a cut-off of 10 "
         "keV: --medium has no place beside it"},
        {{"ratio", "--burns", "--source", "co60", "5", "3"}, 2, "--source has no place beside it"},
        {{"ratio", "--burns", "30", "3"}, 2, "esp: the fit of Burns, Ding and Rogers holds for R50 from 1 to 20 cm"},
        // A table without Z/A (the committed fixtures name none) has no L_Delta.
        {{"ratio", "--library", ESP_FIXTURES, "--medium", "Testium", "--reference", "Testium", "--source", "co60"},
         1,
         "names no Z/A on its second line, so the knock-on electrons and the restricted stopping power of Testium "
         "at a cut-off are unknown"},
    };
    // Every refusal writes nothing to standard output and exactly one line to the error stream,
    // with the listed exit status. The message is matched as part of that line, so a prefix such
    // as "esp: " may be left out of a case.
    for (const auto& c : cases) {
        const Outcome run = Esp(c.args);
        EXPECT_EQ(run.status, c.status) << c.message << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }

    // Two materials whose files name different data sets.
    for (const char* set : {"icru37", "icru90"})
        for (const char* part : {"STP", "RST"})
            fs::create_directories(folder.path() / set / part);
    // Water is generated from ICRU 90 data, yet written into the folder named icru37.
    ASSERT_EQ(Esp({"material", "--name", "Water", "--formula", "H2O", "--density", "1", "--data-set", "icru90",
                   (folder.path() / "icru37").string()})
                  .status,
              0);
    // Air takes the default data set. Its files then name a different data set from Water's in the
    // same folder.
    ASSERT_EQ(Esp({"material", "--name", "Air", "--formula", "N2", "--density", "0.0012",
                   (folder.path() / "icru37").string()})
                  .status,
              0);
    const Outcome mixed = Esp(With(WaterToAir, {"--source", "co60", "--library", (folder.path() / "icru37").string()}));
    EXPECT_EQ(mixed.status, 2);
    // Mixing data sets is refused with status 2, naming both materials and both data sets.
    EXPECT_EQ(mixed.err, "esp: the files of Water and Air name different data sets, ICRU 90 and ICRU 37: a ratio "
                         "compares two materials of one data set\n");
}
