// The Python module esp: electron stopping powers of the program's material
// libraries, on the program's own core, as NumPy arrays.

#include "Errors.h"
#include "LibraryBinding.h"
#include "MaterialBinding.h"
#include "ModuleLocation.h"
#include "RatioBinding.h"

#include <pybind11/pybind11.h>

#ifndef ESP_VERSION
#error "ESP_VERSION must name the project's version"
#endif

PYBIND11_MODULE(esp, module)
{
    module.doc() = R"doc(Electron stopping powers for scripts and notebooks.

The program's material libraries (ICRU 37 and ICRU 90 data) read by the
program's own core: every figure agrees with the calculator windows and with
the command line `esp` to the digits they print.

>>> import esp
>>> water = esp.Library.bundled("icru37").material("Water")
>>> water.query([0.01, 1, 20])["total"]        # MeV cm2/g
>>> water.energy_from_range(2.0, unit="cm")    # MeV
>>> esp.stopping_power_ratio("Water", "Air", source="co60").ratio

Library    a material library folder, or one that comes with the program
Material   one material: its tables, and its values at any energies
stopping_power_ratio, slowing_down_spectrum, ratios_against_energy,
burns_water_air_ratio, burns_reference_depth: Spencer-Attix ratios of beams

Failures raise UnknownMaterialError (a KeyError), OutOfRangeError (a
ValueError), LibraryFileError (an OSError) or ValueError, with the program's
one-line messages; nothing is printed.)doc";
    module.attr("__version__") = ESP_VERSION;
    // The module's folder, before a script can change the current one.
    (void)esp::python::ModuleFolder();
    esp::python::AddErrorTypes(module);
    esp::python::AddMaterial(module);
    esp::python::AddLibrary(module);
    esp::python::AddBeamFunctions(module);
}
