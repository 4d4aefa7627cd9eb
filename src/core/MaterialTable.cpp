#include "MaterialTable.h"

namespace esp {

void SetPickedFile(MaterialTable& table, const std::optional<LibraryFile>& file)
{
    table.PickedFile = file;
    table.FilePath = file ? file->displayPath() : std::string();
}

}  // namespace esp
