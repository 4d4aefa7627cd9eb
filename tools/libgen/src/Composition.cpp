#include "Composition.h"

#include "ToolError.h"

#include "core/NumberText.h"
#include "core/QuotedText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace esp::libgen {

namespace {

// Recursive-descent reader of a formula; counts atoms per atomic number.
class FormulaReader {
public:
    FormulaReader(const std::string& text, const Catalogue& catalogue) : text_(text), catalogue_(catalogue) {}

    std::map<int, double> Read()
    {
        // The reader recurses once per parenthesis level: without a bound, a
        // formula nested deep enough exhausts the stack.
        if (text_.size() > MaxFormulaLength)
            throw tools::BadInput("the formula is longer than " + std::to_string(MaxFormulaLength) + " characters");
        std::map<int, double> atoms = Sequence();
        if (pos_ != text_.size())
            Fail("unexpected '" + std::string(1, text_[pos_]) + "'");
        if (atoms.empty())
            Fail("no element");
        return atoms;
    }

private:
    std::map<int, double> Sequence()
    {
        std::map<int, double> atoms;
        while (pos_ < text_.size() && text_[pos_] != ')') {
            std::map<int, double> group;
            if (text_[pos_] == '(') {
                if (++depth_ > MaxFormulaNesting)
                    Fail("parentheses nested deeper than " + std::to_string(MaxFormulaNesting) + " levels");
                ++pos_;
                group = Sequence();
                --depth_;
                if (pos_ >= text_.size())
                    Fail("missing ')'");
                ++pos_;
                if (group.empty())
                    Fail("empty parentheses");
            } else {
                group[Element()] = 1.0;
            }
            const double count = Count();
            for (const auto& [z, n] : group) {
                atoms[z] += n * count;
                if (!std::isfinite(atoms[z]))
                    Fail("the atom counts are too large");
            }
        }
        return atoms;
    }

    int Element()
    {
        if (!std::isupper(static_cast<unsigned char>(text_[pos_])))
            Fail("unexpected '" + std::string(1, text_[pos_]) + "'");
        std::string symbol(1, text_[pos_++]);
        while (pos_ < text_.size() && std::islower(static_cast<unsigned char>(text_[pos_])))
            symbol += text_[pos_++];
        const auto z = catalogue_.AtomicNumberOfSymbol(symbol);
        if (!z)
            throw tools::BadInput("unknown element '" + esp::Quoted(symbol) + "' in formula '" + Quoted() + "'");
        return *z;
    }

    double Count()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.'))
            ++pos_;
        if (pos_ == start)
            return 1.0;
        const std::optional<double> count = ReadNumber(std::string_view(text_).substr(start, pos_ - start));
        if (!count || !(*count > 0.0))
            Fail("bad count '" + esp::Quoted(text_.substr(start, pos_ - start)) + "'");
        return *count;
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw tools::BadInput("formula '" + Quoted() + "': " + what);
    }

    // The formula as messages quote it: long ones shortened, so that the
    // message stays one readable line.
    std::string Quoted() const { return esp::Quoted(text_, 40); }

    const std::string& text_;
    const Catalogue& catalogue_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

int AtomicNumberOf(const std::string& token, const Catalogue& catalogue)
{
    if (!token.empty() && std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isdigit(c); })) {
        // Digits too many for an int are no atomic number either.
        int z = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), z);
        if (error == std::errc() && end == token.data() + token.size() && z >= 1 && z <= MaxAtomicNumber)
            return z;
    } else if (const auto z = catalogue.AtomicNumberOfSymbol(token)) {
        return *z;
    }
    throw tools::BadInput("unknown element '" + Quoted(token) + "'");
}

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<Constituent> CompositionFromFormula(const std::string& formula, const Catalogue& catalogue)
{
    const std::map<int, double> atoms = FormulaReader(formula, catalogue).Read();
    double totalMass = 0.0;
    for (const auto& [z, n] : atoms)
        totalMass += n * catalogue.Element(z).atomicWeight;
    // Counts near the largest double pass on their own, but their masses
    // need not: the fractions would not be numbers.
    if (!std::isfinite(totalMass))
        throw tools::BadInput("formula '" + esp::Quoted(formula, 40) + "': the atom counts are too large");
    std::vector<Constituent> composition;
    for (const auto& [z, n] : atoms) {
        const double fraction = n * catalogue.Element(z).atomicWeight / totalMass;
        // Counts apart by hundreds of orders of magnitude leave the smaller
        // one's mass fraction below the smallest double: no part at all.
        if (!(fraction > 0.0))
            throw tools::BadInput("formula '" + esp::Quoted(formula, 40) + "': the count of "
                                  + catalogue.Element(z).symbol + " is too small beside the others");
        composition.push_back({z, fraction});
    }
    return composition;
}

std::vector<Constituent> CompositionFromFractions(const std::string& list, const Catalogue& catalogue)
{
    std::map<int, double> fractions;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, comma - start);
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos)
            throw tools::BadInput("mass fraction '" + Quoted(item) + "' is not written as element:fraction");
        const int z = AtomicNumberOf(Trimmed(item.substr(0, colon)), catalogue);
        const std::string number = Trimmed(item.substr(colon + 1));
        const std::optional<double> read = ReadNumber(number);
        if (!read)
            throw tools::BadInput("mass fraction '" + Quoted(number) + "' " + NumberRefusal(number));
        const double fraction = *read;
        if (!(fraction > 0.0 && fraction <= 1.0))
            throw tools::BadInput("mass fraction " + Quoted(number) + " is not between 0 and 1");
        fractions[z] += fraction;
        start = comma + 1;
    }
    double sum = 0.0;
    for (const auto& [z, f] : fractions)
        sum += f;
    if (std::abs(sum - 1.0) > FractionSumTolerance) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "mass fractions sum to %.6f, not 1 within %g", sum, FractionSumTolerance);
        throw tools::BadInput(buffer);
    }
    std::vector<Constituent> composition;
    for (const auto& [z, f] : fractions)
        composition.push_back({z, f / sum});
    return composition;
}

}  // namespace esp::libgen
