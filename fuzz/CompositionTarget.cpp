// Fuzz target: any text given to esp material (and esp-libgen material) as
// --formula or --fractions. Either reader gives a composition the generator
// can compute with, or refuses the text as input the user can correct (exit
// status 2) with one short line; never another failure. A formula's
// composition, written back as mass fractions, reads back the same.

#include "Catalogue.h"
#include "Composition.h"
#include "FuzzCheck.h"
#include "ToolError.h"

#include "core/QuotedText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#ifndef LIBGEN_CATALOGUE
#error "LIBGEN_CATALOGUE must name the generator's catalogue folder"
#endif

using namespace esp;
using namespace esp::libgen;

namespace {

// However long the text, a refusal quotes it shortened: one readable line.
constexpr std::size_t LongestMessage = 400;

const Catalogue& catalogue()
{
    static const Catalogue loaded = Catalogue::Load(LIBGEN_CATALOGUE, CatalogueParts::CollisionOnly);
    return loaded;
}

// Constituents of known elements, ascending atomic numbers without repeats,
// positive fractions that sum to 1.
void requireUsable(const std::vector<Constituent>& composition)
{
    Require(!composition.empty(), "a composition has a constituent");
    double sum = 0;
    int previous = 0;
    for (const Constituent& c : composition) {
        Require(c.atomicNumber > previous && c.atomicNumber <= MaxAtomicNumber,
                "atomic numbers are known, ascending and each once");
        Require(catalogue().AtomicNumberOfSymbol(catalogue().Element(c.atomicNumber).symbol).has_value(),
                "every element is the catalogue's");
        Require(std::isfinite(c.massFraction) && c.massFraction > 0, "every fraction is a positive number");
        sum += c.massFraction;
        previous = c.atomicNumber;
    }
    Require(std::abs(sum - 1) <= 1e-12, "the fractions sum to 1");
}

// The reader's composition, or none when it refuses the text as it should.
template <typename Reader>
std::optional<std::vector<Constituent>> read(Reader reader, const std::string& text)
{
    try {
        std::vector<Constituent> composition = reader(text, catalogue());
        requireUsable(composition);
        return composition;
    } catch (const tools::CommandError& refusal) {
        Require(refusal.status() == tools::ExitBadInput, "a composition is refused as input to correct");
        Require(OneLine(refusal.what()).size() <= LongestMessage, "a refusal is one short line");
        return std::nullopt;
    }
}

// "1:0.11189...,8:0.88810...", each fraction with every digit it needs.
std::string asFractions(const std::vector<Constituent>& composition)
{
    std::string list;
    for (const Constituent& c : composition) {
        char item[64];
        std::snprintf(item, sizeof item, "%s%d:%.17g", list.empty() ? "" : ",", c.atomicNumber, c.massFraction);
        list += item;
    }
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::vector<Constituent>> formula = read(CompositionFromFormula, text);
    read(CompositionFromFractions, text);
    if (formula) {
        const std::optional<std::vector<Constituent>> again = read(CompositionFromFractions, asFractions(*formula));
        Require(again.has_value() && again->size() == formula->size(), "a formula's fractions read back");
        for (std::size_t i = 0; i < formula->size(); ++i)
            Require((*again)[i].atomicNumber == (*formula)[i].atomicNumber
                        && std::abs((*again)[i].massFraction - (*formula)[i].massFraction)
                               <= 1e-12 * std::max((*formula)[i].massFraction, DBL_MIN),
                    "a formula's fractions read back the same");
    }
    return 0;
}
