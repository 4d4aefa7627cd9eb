// Standard input read in blocks of whole lines: as much as has arrived, up to
// a bound, so that a command answers the first lines while later ones are
// still coming and its memory stays the same however long the input. A line
// that never ends is cut at a bound of its own instead of filling memory.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace esp::tools {

struct LineBlock {
    std::string text;    // whole lines, each ending in a line feed (the input's last line is given one)
    long firstLine = 1;  // the number of the block's first line in the input, from 1
    // The block's last line was longer than InputBlocks::MaxLineBytes and is
    // cut there; the input is not read further.
    bool lastLineCut = false;
};

class InputBlocks {
public:
    // At most this much is taken into one block: a few thousand lines, whose
    // rows (some thirty times as many bytes for short lines) are worked out
    // in milliseconds and held in a megabyte or two.
    static constexpr std::size_t MaxBlockBytes = std::size_t{1} << 16;
    // No number is that long: a longer line is cut and the reading ends.
    // Shorter than a block, so that a line's start always fits one.
    static constexpr std::size_t MaxLineBytes = std::size_t{1} << 14;
    static_assert(MaxLineBytes < MaxBlockBytes);

    explicit InputBlocks(std::istream& in) : in_(in) {}

    // The next block: waits until at least one whole line has arrived (or the
    // input has ended), then takes every whole line that has arrived, up to
    // MaxBlockBytes. Empty once the input has ended. Throws a CommandError
    // (exit status 1) when the input cannot be read.
    std::optional<LineBlock> next();

    // Whether next() would have to wait for input that has not arrived yet.
    bool wouldWait() const;

private:
    void takeArrived(std::string& text);

    std::istream& in_;
    std::string carry_;  // the start of a line whose end has not arrived
    long nextLine_ = 1;
    bool ended_ = false;
};

}  // namespace esp::tools
