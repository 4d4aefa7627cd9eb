// The project's catalogue, loaded once for all tests, and the library's
// materials by the names under which the library files them.
#pragma once

#include "Catalogue.h"
#include "DataSet.h"
#include "Material.h"

#include <string_view>

const libgen::Catalogue& TestCatalogue();

// The element or compound filed under this name ("Water", "Gold") in the
// library of the data set; the test fails when there is none.
libgen::Material LibraryMaterial(std::string_view name, libgen::DataSet dataSet = libgen::DataSet::Icru37);
