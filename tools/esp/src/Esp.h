// The esp command line: stopping powers of the material library for scripts.
//   esp query   [--library DIR | --data-set icru37|icru90] --material NAME
//               [--units mass|linear|kev-per-um] [--range-unit g/cm2|cm|mm]
//               [--format csv|tsv|json] ENERGY... | -
//   esp range   [--library DIR | --data-set icru37|icru90] --material NAME
//               [--range-unit g/cm2|cm|mm] [--format csv|tsv|json] RANGE... | -
//   esp compare --material NAME (--library DIR | --data-set SET), twice
//               [--units ...] [--range-unit ...] [--format ...] ENERGY... | -
//   esp ratio   --medium NAME --reference NAME (--source co60|electrons:E0 |
//               --spectrum FILE | --table [E0...]) [--print-spectrum] [--cutoff KEV]
//               [--data-set icru37|icru90 | --library DIR] [--format csv|tsv|json]
//   esp ratio   --burns R50_CM DEPTH_CM [--format csv|tsv|json]
//   esp library ... and esp material ...: the library generator's commands
//   esp --help, esp COMMAND --help, esp --version
// Each command's options are declared once, in a table the parser reads them
// by and the help is written from (tools/base). Exit status 0 on success, 2
// for input that cannot be used (one line on the error stream and nothing on
// the output, but for the rows of standard input's lines before a refused
// one), 1 when a file cannot be read or the output cannot be written.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace esp::cli {

// What a run needs from outside besides its arguments.
struct Environment {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // The folder the run started in: its library is used when it holds one.
    std::filesystem::path currentFolder;
    // The folder of the program: an installed library and catalogue stand
    // beside it, in share/electron-stopping-powers.
    std::filesystem::path programFolder;
    // The generator's catalogue in the source tree, for a program run from
    // the build tree.
    std::filesystem::path builtCatalogue;
};

// Runs one command; args excludes the program name. Returns the exit status.
int RunEsp(const std::vector<std::string>& args, const Environment& environment);

}  // namespace esp::cli
