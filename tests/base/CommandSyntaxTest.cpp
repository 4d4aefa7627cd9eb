// The one grammar of both tools, as tables of arguments and what the parser
// makes of them, and the options both tools share.
#include "CommandSyntax.h"

#include "SharedOptions.h"
#include "ToolError.h"
#include "Usage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace esp;
using namespace esp::tools;

namespace {

CommandSyntax Sample(OptionWording wording = OptionWording::Quoted)
{
    return {"sample",
            {{"material", "NAME", "the material", Presence::Required},
             {"units", "mass|linear", "the unit"},
             {"verbose", "", "say more"},
             FormatOption(),
             DataSetOption(),
             CutoffOption()},
            "VALUE...",
            "",
            wording};
}

// The message of the CommandError the call throws, empty when it throws none.
template <typename Call>
std::string Refusal(Call call)
{
    try {
        call();
    } catch (const CommandError& error) {
        EXPECT_EQ(error.status(), ExitBadInput) << error.what();
        return error.what();
    }
    return {};
}

}  // namespace

TEST(Grammar, ReadsOptionsInBothFormsAndEverythingElseAsPositional)
{
    const CommandSyntax sample = Sample();
    const struct {
        std::vector<std::string> args;
        std::map<std::string, std::string, std::less<>> values;
        std::vector<std::string> positionals;
        bool help;
    } cases[] = {
        {{"--material", "Bone cortical (ICRP)", "--units=linear"},
         {{"material", "Bone cortical (ICRP)"}, {"units", "linear"}},
         {},
         false},
        {{"-", "-5", "-x", "1e3", "a=b"}, {}, {"-", "-5", "-x", "1e3", "a=b"}, false},
        {{"1", "--", "--units", "-h", "--help"}, {}, {"1", "--units", "-h", "--help"}, false},
        {{"1", "-h"}, {}, {"1"}, true},
        {{"--help", "--units", "mass"}, {{"units", "mass"}}, {}, true},
        {{"--verbose", "--units=", "--material=a=b"}, {{"verbose", ""}, {"units", ""}, {"material", "a=b"}}, {}, false},
        // A value is the next word, whatever it looks like.
        {{"--material", "--units", "-"}, {{"material", "--units"}}, {"-"}, false},
    };
    for (const auto& c : cases) {
        const Arguments parsed = ParseArguments(sample, c.args);
        EXPECT_EQ(parsed.values, c.values) << c.args.front();
        EXPECT_EQ(parsed.positionals, c.positionals) << c.args.front();
        EXPECT_EQ(parsed.help, c.help) << c.args.front();
    }
}

TEST(Grammar, RefusesWhatCannotBeReadWithTheCommandsWording)
{
    const struct {
        std::vector<std::string> args;
        std::string quoted, namingCommand;
    } cases[] = {
        {{"--unit", "mass"}, "unknown option '--unit'", "unknown option --unit for 'sample'"},
        {{"--unit=mass"}, "unknown option '--unit'", "unknown option --unit for 'sample'"},
        {{"--units", "mass", "--units=linear"}, "option --units is given twice", "option --units given twice"},
        {{"1", "--units"}, "option --units needs a value", "option --units needs a value"},
        {{"--verbose=yes"}, "option --verbose takes no value", "option --verbose takes no value"},
        {{"--un\nit"}, "unknown option '--un\\x0Ait'", "unknown option --un\nit for 'sample'"},
    };
    const CommandSyntax quoted = Sample(), namingCommand = Sample(OptionWording::NamingCommand);
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal([&] { ParseArguments(quoted, c.args); }), c.quoted);
        EXPECT_EQ(Refusal([&] { ParseArguments(namingCommand, c.args); }), c.namingCommand);
    }
}

TEST(Grammar, RequiredOptionsChoicesAndOptionsOutsideTheTable)
{
    const CommandSyntax sample = Sample();
    const Arguments none = ParseArguments(sample, {});
    EXPECT_EQ(Refusal([&] { (void)none.required("material"); }), "option --material is required");
    EXPECT_EQ(none.choice("units", "mass", "units"), "mass");
    EXPECT_FALSE(none.given("verbose"));
    EXPECT_TRUE(ParseArguments(sample, {"--verbose"}).given("verbose"));
    EXPECT_EQ(ParseArguments(sample, {"--units", "linear"}).choice("units", "mass", "units"), "linear");
    EXPECT_EQ(Refusal([&] {
                  (void)ParseArguments(sample, {"--units", "SI"}).choice("units", "mass", "units");
              }),
              "unknown units 'SI': use mass or linear");
    // Asking for an option the table does not declare is the program's fault.
    EXPECT_THROW((void)none.option("colour"), std::logic_error);
    EXPECT_EQ(ChoicesOf("csv|tsv|json"), (std::vector<std::string>{"csv", "tsv", "json"}));
    EXPECT_EQ(ChoicesOf("DIR"), std::vector<std::string>{"DIR"});
}

// An option its table lets repeat keeps every value, in the order given with
// the other options, up to the times the table allows; each value of a choice
// is checked.
TEST(Grammar, ARepeatableOptionKeepsEveryValueInOrder)
{
    const CommandSyntax compare = {"compare",
                                   {{"library", "DIR", "a library", Presence::OneOf, 2},
                                    {"data-set", "icru37|icru90", "a data set", Presence::OneOf, 2},
                                    {"units", "mass|linear", "the unit"}},
                                   "",
                                   ""};
    const Arguments parsed =
        ParseArguments(compare, {"--data-set", "icru90", "--units", "mass", "--library=a", "--data-set=x"});
    EXPECT_EQ(parsed.inOrder, (std::vector<std::pair<std::string, std::string>>{
                                  {"data-set", "icru90"}, {"units", "mass"}, {"library", "a"}, {"data-set", "x"}}));
    EXPECT_EQ(parsed.option("data-set"), "icru90");
    EXPECT_EQ(parsed.choiceOf("data-set", "icru90", "data set"), "icru90");
    EXPECT_EQ(Refusal([&] { (void)parsed.choiceOf("data-set", "x", "data set"); }),
              "unknown data set 'x': use icru37 or icru90");
    EXPECT_EQ(Refusal([&] {
                  ParseArguments(compare, {"--units", "mass", "--units", "mass"});
              }),
              "option --units is given twice");
    EXPECT_EQ(Refusal([&] {
                  ParseArguments(compare, {"--library", "a", "--library", "b", "--library=c"});
              }),
              "option --library is given more than 2 times");
    EXPECT_EQ(Synopsis("usage: ", "esp", compare), "usage: esp compare (--library DIR | --data-set icru37|icru90)\n"
                                                   "                   (--library DIR | --data-set icru37|icru90)\n"
                                                   "                   [--units mass|linear]\n");
}

TEST(SharedOptions, DataSetCutoffAndFormat)
{
    const CommandSyntax sample = Sample();
    const Arguments none = ParseArguments(sample, {});
    EXPECT_EQ(DataSetOf(none), esp::DataSet::Icru37);
    EXPECT_EQ(CutoffMeVOf(none), 0.010);
    EXPECT_EQ(OutputFormatOf(none), OutputFormat::Csv);
    const Arguments chosen = ParseArguments(sample, {"--data-set=icru90", "--cutoff", " 2.5", "--format", "json"});
    EXPECT_EQ(DataSetOf(chosen), esp::DataSet::Icru90);
    EXPECT_EQ(CutoffMeVOf(chosen), 0.0025);
    EXPECT_EQ(OutputFormatOf(chosen), OutputFormat::Json);

    const struct {
        std::vector<std::string> args;
        std::string message;
    } refused[] = {
        {{"--data-set", "icru49"}, "unknown data set 'icru49': use icru37 or icru90"},
        {{"--format", "xml"}, "unknown format 'xml': use csv, tsv or json"},
        {{"--cutoff", "0.5"}, "cut-off 0.5 keV is outside 1 to 1000 keV"},
        {{"--cutoff", "1000.5"}, "cut-off 1000.5 keV is outside 1 to 1000 keV"},
        {{"--cutoff", "ten"}, "cut-off 'ten' is not a number"},
        {{"--cutoff", "inf"}, "cut-off 'inf' is not a number"},
    };
    for (const auto& c : refused) {
        const Arguments arguments = ParseArguments(sample, c.args);
        EXPECT_EQ(Refusal([&] {
                      (void)DataSetOf(arguments);
                      (void)OutputFormatOf(arguments);
                      (void)CutoffMeVOf(arguments);
                  }),
                  c.message);
    }
    // The limits themselves are allowed.
    EXPECT_EQ(CutoffMeVOf(ParseArguments(sample, {"--cutoff=1"})), 0.001);
    EXPECT_EQ(CutoffMeVOf(ParseArguments(sample, {"--cutoff=1000"})), 1.0);
}
