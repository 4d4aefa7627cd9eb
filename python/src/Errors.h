#pragma once
// The exceptions the module raises, one for each kind of failure the core
// reports, each carrying the program's one-line message:
//   FailureKind::UnknownMaterial -> esp.UnknownMaterialError, a KeyError
//   FailureKind::OutOfRange      -> esp.OutOfRangeError, a ValueError
//   FailureKind::FileUnusable    -> esp.LibraryFileError, an OSError
//   FailureKind::BadInput        -> ValueError
// The module never prints: a warning of the core is kept for the caller to
// read (esp.Material.warnings), a failure is raised.

#include "core/Result.h"

#include <pybind11/pybind11.h>
#include <string>

namespace esp::python {

// Adds the three exception types to the module.
void AddErrorTypes(pybind11::module_& module);

// Raises the Python exception of `kind` with `message`.
[[noreturn]] void Raise(FailureKind kind, const std::string& message);

// The value of a success, copied; a failure is raised.
template <typename T>
T Checked(const Result<T>& result)
{
    if (!result.ok())
        Raise(result.kind(), result.error());
    return result.value();
}

// A number the caller gave, as Python writes it ("2000.0", "nan"), for a
// message that names it.
std::string PythonNumber(double value);

}  // namespace esp::python
