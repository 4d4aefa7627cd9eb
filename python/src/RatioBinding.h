#pragma once
// The beam functions: the Spencer-Attix stopping-power ratio of two library
// materials over a given spectrum or over the slowing-down spectrum the core
// computes for a Co-60 beam or monoenergetic electrons, the spectrum itself,
// the ratio against the source energy, and the published beam-quality fit.
// Materials come from a library by name, as esp ratio takes them; the
// physics is the core's (docs/BEAM_RATIOS.md).

#include <pybind11/pybind11.h>

namespace esp::python {

void AddBeamFunctions(pybind11::module_& module);

}  // namespace esp::python
