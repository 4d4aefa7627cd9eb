#include "Arrays.h"

#include "Errors.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace esp::python {

namespace py = pybind11;

namespace {

// The elements are worked through in chunks of this many, handed out in turn
// to a thread on each core: a core slowed by other work meanwhile takes fewer
// of them instead of holding up the rest. A chunk is a few milliseconds' work.
constexpr std::size_t ElementsPerChunk = std::size_t{1} << 16;

std::vector<py::ssize_t> shapeOf(const DoubleArray& array) { return {array.shape(), array.shape() + array.ndim()}; }

// Where element `flat` stands: "" in a 0-d array, " (index 3)", " (index (1, 2))".
std::string indexText(const DoubleArray& array, std::size_t flat)
{
    const auto dimensions = static_cast<std::size_t>(array.ndim());
    if (dimensions == 0)
        return {};
    std::vector<std::size_t> index(dimensions);
    for (std::size_t d = dimensions; d-- > 0;) {
        const auto extent = static_cast<std::size_t>(array.shape(static_cast<py::ssize_t>(d)));
        index[d] = flat % extent;
        flat /= extent;
    }
    if (dimensions == 1)
        return " (index " + std::to_string(index[0]) + ")";
    std::string text = " (index (";
    for (std::size_t d = 0; d < dimensions; ++d)
        text += (d ? ", " : "") + std::to_string(index[d]);
    return text + "))";
}

}  // namespace

std::span<const double> ElementsOf(const DoubleArray& array)
{
    return {array.data(), static_cast<std::size_t>(array.size())};
}

std::span<double> ElementsOf(DoubleArray& array)
{
    return {array.mutable_data(), static_cast<std::size_t>(array.size())};
}

DoubleArray ArrayShapedAs(const DoubleArray& like) { return DoubleArray(shapeOf(like)); }

std::vector<DoubleArray> ArraysShapedAs(const DoubleArray& like, std::size_t count)
{
    const std::vector<py::ssize_t> shape = shapeOf(like);
    std::vector<py::ssize_t> blockShape = shape;
    blockShape.insert(blockShape.begin(), static_cast<py::ssize_t>(count));
    DoubleArray block(blockShape);
    std::vector<DoubleArray> arrays;
    arrays.reserve(count);
    // Each array is one row of the block, and holds the block as its base.
    for (std::size_t k = 0; k < count; ++k)
        arrays.emplace_back(shape, block.mutable_data(static_cast<py::ssize_t>(k)), block);
    return arrays;
}

DoubleArray ArrayOf(std::span<const double> values)
{
    DoubleArray array(static_cast<py::ssize_t>(values.size()));
    std::copy(values.begin(), values.end(), array.mutable_data());
    return array;
}

std::optional<QueryRefusal> ForEachChunk(std::size_t count, const ChunkWork& work)
{
    const std::size_t chunks = std::max<std::size_t>(1, (count + ElementsPerChunk - 1) / ElementsPerChunk);
    const std::size_t threads = std::min<std::size_t>(chunks, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::optional<QueryRefusal>> refusals(chunks);
    std::vector<std::exception_ptr> errors(chunks);
    std::atomic<std::size_t> nextChunk = 0;
    {
        const py::gil_scoped_release unlocked;
        const auto runChunks = [&] {
            for (std::size_t c; (c = nextChunk.fetch_add(1)) < chunks;) {
                try {
                    refusals[c] = work(count * c / chunks, count * (c + 1) / chunks);
                } catch (...) {
                    errors[c] = std::current_exception();
                }
            }
        };
        // Joined when they go out of scope, also when starting one fails.
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(runChunks);
        runChunks();
    }
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
    // The chunks lie in order, so the first refusal found is the lowest.
    for (std::optional<QueryRefusal>& refusal : refusals)
        if (refusal)
            return std::move(refusal);
    return std::nullopt;
}

void RaiseRefusal(const std::string& what, const DoubleArray& given, const QueryRefusal& refusal)
{
    const double value = ElementsOf(given)[refusal.index];
    Raise(refusal.kind, what + " " + PythonNumber(value) + indexText(given, refusal.index) + " " + refusal.message);
}

}  // namespace esp::python
