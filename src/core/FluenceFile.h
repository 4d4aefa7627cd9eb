#pragma once
// An electron fluence spectrum as a Monte Carlo code writes it: one point a
// line, the energy (MeV) and the differential fluence at it (per MeV, in any
// unit of fluence), separated by a comma (or a semicolon, a tab or blanks).
// A byte-order mark at the start is not part of the text. The first line may
// be a header, and only a line with no number in it is one: a first line that
// holds a number but is not an energy and a fluence is refused, never skipped,
// so no point is lost silently. Blank lines and lines starting with "#" are
// skipped. Energies ascend strictly and are not negative, fluences are not
// negative, and no energy lies above EnergyMax, the end of the library.
//
// The file itself is read as the library's files are (RegularFile.h): only a
// regular file, up to SpectrumFileMaxSize.

#include "Result.h"
#include "SpencerAttixRatio.h"

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace esp {

// A spectrum of a million points takes some 30 MB as text.
inline constexpr std::size_t SpectrumFileMaxSize = 64u * 1024u * 1024u;

// The points of `text`; `name` is how messages call the input ("spectrum.csv",
// "standard input"). A line that breaks a rule is refused with its number,
// "spectrum.csv line 3: ...", as is a text without a single point
// (FailureKind::BadInput).
Result<std::vector<FluencePoint>> ReadSpectrumText(std::string_view text, const std::string& name);

// The spectrum of a file. A file that cannot be read is refused with
// FailureKind::FileUnusable: "the spectrum file 'x.csv' cannot be read: it is
// a pipe or a device, not a file".
Result<std::vector<FluencePoint>> ReadSpectrumFile(const std::filesystem::path& file);

// The spectrum on a stream (standard input), read to its end within the same
// size limit; `name` as for ReadSpectrumText.
Result<std::vector<FluencePoint>> ReadSpectrumStream(std::istream& in, const std::string& name);

}  // namespace esp
