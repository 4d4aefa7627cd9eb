#pragma once
// esp.Material: one library material, its tables read as the program reads
// them (the core's query layer), and its values at any energies or csda
// ranges as NumPy arrays, each the figure `esp query` or `esp range` prints.

#include "core/Library.h"
#include "core/MaterialQuery.h"

#include <pybind11/pybind11.h>
#include <string>

namespace esp::python {

// A loaded material; the Python object owns it.
struct Material {
    LoadedMaterial loaded;
};

// The material `name` of `library`; a failure is raised (Errors.h).
Material LoadMaterialOf(const Library& library, const std::string& name);

void AddMaterial(pybind11::module_& module);

}  // namespace esp::python
