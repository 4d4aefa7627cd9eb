#include "LibraryGenerator.h"

#include "LibraryFolder.h"
#include "LibraryWriter.h"

#include <algorithm>

namespace esp::libgen {

std::vector<Material> LibraryMaterials(const Catalogue& catalogue, DataSet dataSet)
{
    std::vector<Material> materials;
    for (const ElementData& e : catalogue.Elements())
        materials.push_back(MaterialFromElement(catalogue, e));
    for (const CompoundData& c : catalogue.Compounds()) {
        const auto& icru90 = catalogue.Icru90Compounds();
        const auto reevaluated =
            std::find_if(icru90.begin(), icru90.end(), [&](const CompoundData& r) { return r.key == c.key; });
        if (dataSet == DataSet::Icru90 && reevaluated != icru90.end()) {
            Material m = MaterialFromCompound(*reevaluated);
            m.evaluatedBy = DataSet::Icru90;
            materials.push_back(m);
        } else {
            materials.push_back(MaterialFromCompound(c));
        }
    }
    for (Material& m : materials)
        m.dataSet = dataSet;
    return materials;
}

int GenerateLibrary(const Catalogue& catalogue, const std::filesystem::path& libraryFolder, DataSet dataSet,
                    double cutoffMeV, bool replace)
{
    LibraryFolderWriter folder(libraryFolder, replace);
    int written = 0;
    for (const Material& m : LibraryMaterials(catalogue, dataSet)) {
        for (const auto& [file, text] : MaterialFiles(catalogue, m, ComputeMaterialTables(catalogue, m, cutoffMeV)))
            folder.write(file, text);
        ++written;
    }
    folder.commit();
    return written;
}

}  // namespace esp::libgen
