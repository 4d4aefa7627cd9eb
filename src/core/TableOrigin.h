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

}  // namespace esp
