#pragma once
// NumPy arrays in and out of the module's vectorised calls. Numbers come as
// any array-like (a list, a scalar, an array of any numeric type), converted
// once to a contiguous float64 array; results have the shape of the numbers
// given. The work over many elements runs in C++ with the interpreter's lock
// released, split across the machine's cores when there is enough of it.

#include "core/MaterialQuery.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <span>
#include <string>
#include <vector>

namespace esp::python {

using DoubleArray = pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>;

// The elements of a contiguous array, in order.
std::span<const double> ElementsOf(const DoubleArray& array);
std::span<double> ElementsOf(DoubleArray& array);

// A new array of the shape of `like`, its values not yet written.
DoubleArray ArrayShapedAs(const DoubleArray& like);

// `count` new arrays of the shape of `like`, their values not yet written,
// laid one after another in one block of memory that lives as long as any of
// them. A query's columns are made so: the kernel hands a process fresh
// memory a page at a time, and one large block comes in whole huge pages
// where several blocks of a few megabytes each begin and end in small ones:
// for a million energies, a sixth of a query's processor time.
std::vector<DoubleArray> ArraysShapedAs(const DoubleArray& like, std::size_t count);

// A one-dimensional array of `values`.
DoubleArray ArrayOf(std::span<const double> values);

// Runs `work` over the elements [0, count), in chunks [begin, end) on up to
// every core, without the interpreter's lock: `work` must not touch Python
// objects. Each chunk stops at its first refusal; the refusal of the lowest
// index is returned.
using ChunkWork = std::function<std::optional<QueryRefusal>(std::size_t begin, std::size_t end)>;
std::optional<QueryRefusal> ForEachChunk(std::size_t count, const ChunkWork& work);

// Raises the refusal of an element of `given` as the program words it:
// "energy 2000.0 (index 1) lies outside the table's energies, ...", where
// `what` is "energy" and the refusal's message completes the sentence.
[[noreturn]] void RaiseRefusal(const std::string& what, const DoubleArray& given, const QueryRefusal& refusal);

}  // namespace esp::python
