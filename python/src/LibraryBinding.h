#pragma once
// esp.Library: a material library folder, opened by path or as the library of
// a data set that comes with the program. The Python object holds the core's
// Library value (a path and what its air reference names), never a table.

#include "core/Library.h"

#include <optional>
#include <pybind11/pybind11.h>
#include <string>

namespace esp::python {

void AddLibrary(pybind11::module_& module);

// The library a beam function reads its materials from: `library` when
// given, else the bundled library of `dataSet` ("icru37" when none is named).
// Refused (ValueError) when both are given, as esp refuses --library with
// --data-set.
Library LibraryFor(const Library* library, const std::optional<std::string>& dataSet);

}  // namespace esp::python
