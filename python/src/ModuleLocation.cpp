#include "ModuleLocation.h"

#include <dlfcn.h>

#ifndef ESP_PYTHON_TO_PROGRAMS
#error "ESP_PYTHON_TO_PROGRAMS must give the installed bin/ folder relative to the installed module's folder"
#endif

namespace esp::python {

namespace fs = std::filesystem;

namespace {

// An object of the module's own file, for the dynamic loader to name the file.
const char anchor = 0;

fs::path loadedModuleFolder()
{
    Dl_info info{};
    if (dladdr(&anchor, &info) == 0 || !info.dli_fname)
        return {};
    std::error_code error;
    const fs::path file = fs::absolute(info.dli_fname, error);
    return error ? fs::path() : file.parent_path();
}

}  // namespace

const fs::path& ModuleFolder()
{
    static const fs::path folder = loadedModuleFolder();
    return folder;
}

fs::path ProgramFolderBesideModule()
{
    if (ModuleFolder().empty())
        return {};
    return (ModuleFolder() / ESP_PYTHON_TO_PROGRAMS).lexically_normal();
}

}  // namespace esp::python
