#pragma once
// How the rows of an equal-interval table are shown in the list and written to
// the comma-separated file.

#include "EqualIntervalRequest.h"
#include "EqualIntervalTable.h"

#include <string>

namespace esp {

// "1.0000E-01  2.5000E+00  4.0000E-02" for row r.
std::string EqualIntervalListLine(const EqualIntervalTable& table, const EqualIntervalRequest& request, int r);

// " 1.0000E-01, 2.5000E+00, 4.0000E-02" for row r, without the line end.
std::string EqualIntervalCsvLine(const EqualIntervalTable& table, const EqualIntervalRequest& request, int r);

// The whole file: the header and rows 0..n, each line ended by CR LF.
std::string EqualIntervalCsvText(const std::string& header, const EqualIntervalTable& table,
                                 const EqualIntervalRequest& request);

}  // namespace esp
