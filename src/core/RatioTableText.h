#pragma once
// The table of Spencer-Attix ratios against the source energy E0 as the ratio
// window lists, copies and saves it. The column headers of a copy name the
// two materials, the data set and the cut-off, and every line of the saved
// CSV file does, so that a table pasted into a report or a spreadsheet says
// where its figures come from.

#include "BeamRatios.h"

#include <string>
#include <vector>

namespace esp {

struct RatioTable {
    std::string medium;
    std::string reference;
    std::string dataSet;  // as the library's files name it; empty when they name none
    double cutoffKeV = 0;
    std::vector<RatioAtEnergy> rows;
};

// "ICRU 37, Δ = 10 keV" (UTF-8), as every figure of the window names its origin.
std::string RatioTableOrigin(const RatioTable& table);

// One line of the list: E0 in MeV and s with four decimals, separated by
// blanks, "   10.00    1.0481".
std::string RatioTableLine(const RatioAtEnergy& row);

// The headers of the list's two columns when it is copied:
// "E0 (MeV)" and "s Water/Air (ICRU 37, Δ = 10 keV)".
std::vector<std::string> RatioTableColumns(const RatioTable& table);

// The CSV file: a header line, then one line a source energy, each naming the
// materials, the data set and the cut-off, figures with six significant
// digits; every line ends in CR LF, as the program's other CSV files do.
std::string RatioTableCsv(const RatioTable& table);

}  // namespace esp
