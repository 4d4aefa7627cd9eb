#include "Errors.h"

namespace esp::python {

namespace py = pybind11;

namespace {

// The exception types, owned by the module that holds them as attributes.
struct ErrorTypes {
    py::handle unknownMaterial;
    py::handle outOfRange;
    py::handle libraryFile;
};

ErrorTypes types;

py::handle newErrorType(py::module_& module, const char* name, const char* doc, PyObject* base)
{
    const std::string qualified = "esp." + std::string(name);
    PyObject* type = PyErr_NewExceptionWithDoc(qualified.c_str(), doc, base, nullptr);
    if (!type)
        throw py::error_already_set();
    module.add_object(name, py::handle(type));  // the module takes the reference
    return type;
}

}  // namespace

void AddErrorTypes(py::module_& module)
{
    types.unknownMaterial =
        newErrorType(module, "UnknownMaterialError",
                     "The library holds no material of the name asked for; the message names the close names.\n\n"
                     "A KeyError, so that `except KeyError` catches it as a failed look-up by name.",
                     PyExc_KeyError);
    // A KeyError shows its argument quoted, as a key; the message is a
    // sentence and reads as the program writes it.
    py::setattr(types.unknownMaterial, "__str__",
                py::cpp_function(
                    [](py::object self) -> py::str {
                        const py::tuple args = self.attr("args");
                        return args.size() == 1 ? py::str(args[0]) : py::str(py::object(args));
                    },
                    py::is_method(types.unknownMaterial), py::name("__str__")));
    types.outOfRange =
        newErrorType(module, "OutOfRangeError",
                     "An energy or a csda range outside the material's table; the message names the first one and the "
                     "table's limits.\n\nA ValueError.",
                     PyExc_ValueError);
    types.libraryFile = newErrorType(module, "LibraryFileError",
                                     "A library file or folder that cannot be read or holds what cannot be used; the "
                                     "message names it.\n\nAn OSError.",
                                     PyExc_OSError);
}

void Raise(FailureKind kind, const std::string& message)
{
    PyObject* type = PyExc_ValueError;  // FailureKind::BadInput
    switch (kind) {
    case FailureKind::UnknownMaterial: type = types.unknownMaterial.ptr(); break;
    case FailureKind::OutOfRange: type = types.outOfRange.ptr(); break;
    case FailureKind::FileUnusable: type = types.libraryFile.ptr(); break;
    case FailureKind::BadInput: break;
    }
    PyErr_SetString(type, message.c_str());
    throw py::error_already_set();
}

std::string PythonNumber(double value) { return py::repr(py::float_(value)); }

}  // namespace esp::python
