/*
 * Binds the core's Library as esp.Library. A Library is made either from a folder the caller
 * names, which is checked first and kept by its absolute path, or from the bundled library of a
 * data set, found from the program folder worked out from the module's own location. The read-only
 * properties read the air reference's origin that the Library value already holds, while materials
 * and material call into the core and pass its failures through Checked. LibraryFor is the rule
 * the beam functions share for choosing their library from a Library object or a data-set name.
 */
#include "LibraryBinding.h"

#include "Errors.h"
#include "MaterialBinding.h"
#include "ModuleLocation.h"

#include "core/DataSet.h"
#include "core/LibraryLocation.h"
#include "core/QuotedText.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

namespace esp::python {

namespace fs = std::filesystem;
namespace py = pybind11;

namespace {

// The library in `folder`, which must hold the four folders; kept by its
// absolute path, so that a later change of the current folder does not move it.
Library openLibrary(const fs::path& folder)
{
    (void)Checked(ChooseLibrary(folder, {}, {}));
    // The value of ChooseLibrary is dropped, because the call is made only as a check. A failure
    // raises through Checked before Open runs. fs::absolute fixes the path when the object is
    // built.
    return Library::Open(fs::absolute(folder));
}

DataSet dataSetNamed(const std::string& name)
{
    // An unknown name gives an empty optional, which becomes a Python ValueError listing the two
    // accepted names.
    const std::optional<DataSet> set = DataSetFromOption(name);
    if (!set)
        throw py::value_error("unknown data set '" + Quoted(name) + "': use icru37 or icru90");
    return *set;
}

Library bundledLibrary(const std::string& dataSet)
{
    // The data-set name is checked first, so an unknown name raises ValueError before any folder
    // is looked for. A failure of BundledLibrary is raised through Checked.
    return Library::Open(Checked(BundledLibrary(dataSetNamed(dataSet), ProgramFolderBesideModule())));
}

std::optional<std::string> dataSetOf(const Library& library)
{
    // Returns None when there is no air origin, and also when its data set is the empty string, so
    // Python never sees "".
    if (!library.airOrigin() || library.airOrigin()->dataSet.empty())
        return std::nullopt;
    return library.airOrigin()->dataSet;
}

std::optional<double> cutoffOf(const Library& library)
{
    // Unlike data_set, a present air origin always gives a number here. None comes only from a
    // missing origin.
    if (!library.airOrigin())
        return std::nullopt;
    return library.airOrigin()->cutoffKeV;
}

std::string representation(const Library& library)
{
    // py::repr of a py::str gives Python's quoting, as in esp.Library('/data/lib').
    return "esp.Library(" + std::string(py::repr(py::str(library.folder().string()))) + ")";
}

}  // namespace

Library LibraryFor(const Library* library, const std::optional<std::string>& dataSet)
{
    // Passing both a library and a data set is refused before anything is opened.
    if (library && dataSet)
        throw py::value_error("give data_set or library, not both");
    // The given Library is copied into the returned value.
    if (library)
        return *library;
    // With neither argument, the default "icru37" is used, so library=None with data_set="icru90"
    // opens the bundled icru90 library.
    return bundledLibrary(dataSet.value_or("icru37"));
}

void AddLibrary(py::module_& module)
{
    // The Python object holds the Library by value. The path property converts fs::path to
    // pathlib.Path through pybind11/stl/filesystem.h, and material forwards to LoadMaterialOf,
    // whose Material holds its own LoadedMaterial.
    py::class_<Library>(module, "Library", R"doc(A material library: a folder holding the folders STP, STC, RST and RSC.

Library(path) opens the library in `path` (a str or os.PathLike), as
`esp --library path` does; Library.bundled("icru37") or
Library.bundled("icru90") opens a library that comes with the program.
Opening reads only the air reference's header: tables are read when a
material is asked for. Two libraries, of two data sets say, live side by
side in one process.

>>> lib = esp.Library.bundled("icru90")
>>> water = lib.material("Water")
)doc")
        .def(py::init(&openLibrary), py::arg("path"),
             R"doc(Opens the library in `path`.

Raises ValueError when the folder does not exist or lacks one of STP,
STC, RST and RSC.)doc")
        .def_static("bundled", &bundledLibrary, py::arg("data_set"),
                    R"doc(The library of a data set that comes with the program.

`data_set` is "icru37" (ICRU Report 37) or "icru90" (ICRU Report 90,
which re-evaluated water, graphite and air). The library installed with
the program is used (share/electron-stopping-powers beside its bin/, in
the prefix the module is installed under); a module run from the build
tree uses the libraries the build wrote.

Raises ValueError for another name, and LibraryFileError when the
library is neither installed nor built.)doc")
        .def_property_readonly(
            "path", [](const Library& library) { return library.folder(); }, "The library's folder (pathlib.Path).")
        .def_property_readonly("data_set", &dataSetOf,
                               R"doc(The data set the library's air reference RSC/Air.rsc names, "ICRU 37" or
"ICRU 90"; None when that file names none or cannot be read.)doc")
        .def_property_readonly("cutoff_kev", &cutoffOf,
                               R"doc(The cut-off energy Delta (keV) of the library's restricted tables, as its air
reference names it; None when that file cannot be read.)doc")
        .def(
            "materials", [](const Library& library) { return Checked(library.materialNames()); },
            R"doc(The names of the library's materials, elements first, each part in the order
the program lists it. A name is a file name without its extension, such
as "Water" or "Bone cortical (ICRP)".

Raises LibraryFileError when a folder cannot be read.)doc")
        .def("material", &LoadMaterialOf, py::arg("name"),
             R"doc(The material `name`, its tables read (esp.Material).

Raises UnknownMaterialError (a KeyError) naming the close names when the
library holds no material of that name, and LibraryFileError when one of
its files cannot be used.)doc")
        .def("__repr__", &representation);
}

}  // namespace esp::python
