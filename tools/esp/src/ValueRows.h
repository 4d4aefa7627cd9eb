// The values a command of esp answers one row each: the numbers given after
// its options, or one a line of standard input for a lone "-". Each value is
// read with ReadNumber and handed to the command, which fills the row's cells
// or says why the value is refused. The first value refused ends the run with
// one message naming it and where it stands: "energy 'abc' (line 7 of
// standard input) is not a number" (exit status 2).
//
// Values on the command line are all checked before anything is written.
// Standard input is streamed: read in blocks of lines, each block's rows
// worked out on a core of its own and written in order as soon as they are
// done, so that the first rows come out at once and memory stays the same
// however long the input. A value refused there ends the run after the rows
// of every line before it; the exit status and the message on the error
// stream tell a script that the answer is broken (JSON output is then left
// unterminated, so that it does not parse as a whole answer either).
#pragma once

#include "CommandSyntax.h"
#include "Esp.h"
#include "TableWriter.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace esp::cli {

// How messages name the values: "energy" and "energies".
struct ValueNames {
    std::string one;
    std::string many;
};
inline const ValueNames Energies{"energy", "energies"};
inline const ValueNames Ranges{"range", "ranges"};

// What a command makes of one value: fills `cells` (one for each number
// column of the table), or returns why the value is refused, as a message
// completes "energy '5000' ": "lies outside the table's energies, ...".
// Called on several threads at once: it must only read shared state.
using RowOf = std::function<std::string(double value, std::span<std::optional<double>> cells)>;

// The first value of a block that a command refuses: its place in the block
// and why, as for RowOf.
struct ValueRefusal {
    std::size_t index = 0;
    std::string message;
};

// What a command makes of a block of values at once (a query looks up a
// whole block in one call): fills `cells` row after row, one row of the
// table's number columns for each value, up to the first value it refuses.
// Called on several threads at once, as RowOf.
using RowsOf =
    std::function<std::optional<ValueRefusal>(std::span<const double> values, std::span<std::optional<double>> cells)>;

// The block form of a command that answers value by value.
RowsOf EachValue(RowOf rowOf);

// Refuses a command line without values: "no energies given: ...".
void RequireValues(const tools::Arguments& arguments, const ValueNames& names);

// Writes a row for each value through `writer` and finishes the table.
// Refused: a "-" among other values, a value refused (see above), and
// standard input that holds no value.
void WriteValueRows(const tools::Arguments& arguments, const Environment& environment, const ValueNames& names,
                    const RowsOf& rowsOf, tools::TableWriter& writer);

}  // namespace esp::cli
