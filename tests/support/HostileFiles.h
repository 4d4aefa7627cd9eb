#pragma once
// Makers of broken library files: each takes the text of a good file and
// returns a damaged copy, so a test names the damage rather than spelling out
// a whole file.

#include <string>

namespace esp {

// The text of a file of the committed fixture library ("STP/Testium.stp").
std::string FixtureText(const std::string& relativePath);

// Field `field` (from 0) of line `line` (from 1) replaced by `replacement`;
// fields are separated by blanks.
std::string WithField(const std::string& text, int line, int field, const std::string& replacement);

// Line `line` (from 1) replaced by `replacement`; its line end stays.
std::string WithLine(const std::string& text, int line, const std::string& replacement);

// Lines 1 .. line - 1, then the first `fields` fields of line `line`, no line end.
std::string CutInsideLine(const std::string& text, int line, int fields);

// Lines `line` and `line + 1` exchanged.
std::string WithLinesSwapped(const std::string& text, int line);

// `size` bytes of a fixed pseudo-random sequence, NUL and high bytes included.
std::string BinaryGarbage(std::size_t size);

// Every number of lines `first` .. `last` multiplied by `factor` (written "%.5E").
std::string WithLinesScaled(const std::string& text, int first, int last, double factor);

}  // namespace esp
