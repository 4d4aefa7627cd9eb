#include "TestCatalogue.h"

#include "LibraryGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>

const libgen::Catalogue& TestCatalogue()
{
    static const libgen::Catalogue catalogue = libgen::Catalogue::Load(LIBGEN_CATALOGUE);
    return catalogue;
}

libgen::Material LibraryMaterial(std::string_view name, libgen::DataSet dataSet)
{
    for (const libgen::Material& m : libgen::LibraryMaterials(TestCatalogue(), dataSet))
        if (m.name == name)
            return m;
    ADD_FAILURE() << "no material named " << name;
    throw std::runtime_error("no material named " + std::string(name));
}
