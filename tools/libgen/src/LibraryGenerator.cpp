#include "LibraryGenerator.h"

#include "LibraryWriter.h"
#include "MaterialTables.h"

namespace libgen {

std::vector<Material> LibraryMaterials(const Catalogue& catalogue)
{
    std::vector<Material> materials;
    for (const ElementData& e : catalogue.Elements())
        materials.push_back(MaterialFromElement(catalogue, e));
    for (const CompoundData& c : catalogue.Compounds())
        materials.push_back(MaterialFromCompound(c));
    return materials;
}

int GenerateLibrary(const Catalogue& catalogue, const std::filesystem::path& libraryFolder)
{
    int written = 0;
    for (const Material& m : LibraryMaterials(catalogue)) {
        WriteMaterialFiles(libraryFolder, catalogue, m, ComputeMaterialTables(catalogue, m));
        ++written;
    }
    return written;
}

}  // namespace libgen
