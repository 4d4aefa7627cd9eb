#pragma once
// The program's name and version, as the title bars, the banner and the
// command-line tools give them. The version is the build's project version.

namespace esp {

inline constexpr char ProgramName[] = "Electron Stopping Powers";
inline constexpr char ProgramVersion[] = ESP_VERSION;

}  // namespace esp
