#pragma once
// The data sets a library can be computed for, named once for the files, the
// windows and the command lines. ICRU Report 37 (1984) is the basis of the
// whole library. ICRU Report 90 (2016) re-evaluated water, graphite and air
// (mean excitation energies, graphite's density effect, and radiative
// stopping powers from the Seltzer-Berger cross sections) and kept ICRU 37's
// values for every other material.

#include <optional>
#include <string>
#include <string_view>

namespace esp {

enum class DataSet { Icru37, Icru90 };

// Every data set, in the order lists name them.
inline constexpr DataSet AllDataSets[] = {DataSet::Icru37, DataSet::Icru90};

// "ICRU 37" or "ICRU 90", as line 2 of every library file names it.
inline std::string DataSetName(DataSet set) { return set == DataSet::Icru90 ? "ICRU 90" : "ICRU 37"; }

// Every data set, in the order the windows list them.
inline constexpr DataSet DataSets[] = {DataSet::Icru37, DataSet::Icru90};

// The data set of the library the program is built around.
inline constexpr DataSet UsualDataSet = DataSet::Icru37;

// The command lines' names of the data sets, as a usage line lists them.
inline constexpr char DataSetOptionNames[] = "icru37|icru90";

// "icru37" or "icru90"; empty for any other name.
inline std::optional<DataSet> DataSetFromOption(std::string_view option)
{
    if (option == "icru37")
        return DataSet::Icru37;
    if (option == "icru90")
        return DataSet::Icru90;
    return std::nullopt;
}

}  // namespace esp
