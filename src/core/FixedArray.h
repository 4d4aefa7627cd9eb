#pragma once
// An array with a declared index range First..Last, as the data files number
// their rows from 1. Every access is checked: an index outside the range is a
// programming error that throws instead of reading or writing past the end.

#include <array>
#include <stdexcept>
#include <string>

namespace esp {

template <typename T, int First, int Last>
class FixedArray {
    static_assert(First <= Last);

public:
    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }
    static constexpr int size() { return Last - First + 1; }

    T& operator[](int index) { return items_[offset(index)]; }
    const T& operator[](int index) const { return items_[offset(index)]; }

    bool operator==(const FixedArray&) const = default;

private:
    // The check stays inline and cheap; building the message is kept out of
    // line, so that lookups over millions of energies are not slowed by it.
    static std::size_t offset(int index)
    {
        if (index < First || index > Last) [[unlikely]]
            throwOutOfRange(index);
        return static_cast<std::size_t>(index - First);
    }

    [[noreturn, gnu::noinline, gnu::cold]] static void throwOutOfRange(int index)
    {
        throw std::out_of_range("index " + std::to_string(index) + " outside " + std::to_string(First) + ".."
                                + std::to_string(Last));
    }

    std::array<T, static_cast<std::size_t>(Last - First + 1)> items_{};
};

}  // namespace esp
