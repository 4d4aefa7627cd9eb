// The data sets the library can be computed for. ICRU Report 37 (1984) is the
// basis of the whole library. ICRU Report 90 (2016) re-evaluated water,
// graphite and air (mean excitation energies, graphite's density effect, and
// radiative stopping powers from the Seltzer-Berger cross sections) and kept
// ICRU 37's values for every other material.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace libgen {

enum class DataSet { Icru37, Icru90 };

// "ICRU 37" or "ICRU 90", as the files name it.
inline std::string DataSetName(DataSet set) { return set == DataSet::Icru90 ? "ICRU 90" : "ICRU 37"; }

// The command line's name of a data set, "icru37" or "icru90".
inline std::optional<DataSet> DataSetFromOption(std::string_view option)
{
    if (option == "icru37")
        return DataSet::Icru37;
    if (option == "icru90")
        return DataSet::Icru90;
    return std::nullopt;
}

}  // namespace libgen
