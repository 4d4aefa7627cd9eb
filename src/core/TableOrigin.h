#pragma once
// Where the figures of a table come from, as its file says: the data set named
// on line 2 and, for a restricted table, the cut-off energy named in the
// description line. A ratio to air is formed only between tables of one data
// set and one cut-off.

#include <optional>
#include <string>

namespace esp {

struct TableOrigin {
    std::string dataSet;   // "ICRU 37", "ICRU 90"; empty when the file names none
    double cutoffKeV = 0;  // restricted tables only

    // "ICRU 90", or "a data set it does not name" in a sentence.
    std::string dataSetInWords() const;
};

// "ICRU 90" from "Data set: ICRU 90; ..."; empty when the line names none.
std::string DataSetNamedIn(const std::string& line);

// 10 from "... cut-off 10 keV" or "cut-off= 10 keV"; empty when the line names
// no cut-off or no positive number after the label.
std::optional<double> CutoffNamedIn(const std::string& descriptionLine);

// Whether two cut-offs (keV) are the same one, read from two files' texts.
bool SameCutoff(double aKeV, double bKeV);

// A cut-off energy in keV as the windows write it: "10", "2.5".
std::string CutoffText(double keV);

// Where a table's figures come from, as the windows show it: "ICRU 37, Δ = 10
// keV" for a restricted table, "ICRU 37" for an unrestricted one (no cut-off),
// "data set not named, Δ = 10 keV" for a file that names none (UTF-8).
std::string DescribeOrigin(const TableOrigin& origin);

// True for the library the windows' fixed texts were written for: the ICRU 37
// data set, or a file that names none, and for a restricted table a cut-off of
// 10 keV. Captions name the origin of any other table.
bool IsUsualOrigin(const TableOrigin& origin);

}  // namespace esp
