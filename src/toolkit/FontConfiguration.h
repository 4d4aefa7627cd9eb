#pragma once
// The system's font configuration, read for Qt before its first font.

namespace esp {

// Makes the system's font configuration fontconfig's current one, read as
// fontconfig reads it on its own first use but for that start's last pass. The
// pass parses the templates in the folder of optional configurations only so
// that configuration tools can list their descriptions; neither Qt nor this
// program asks for them, and the pass is about a fifth of the time the first
// font takes. Qt's font database then finds the configuration in place.
//
// Returns false and changes nothing where this fontconfig is not a release
// whose own start this follows, or where the configuration cannot be read or
// names no cache folder; fontconfig's own start then runs on the first font, as
// it would without this call. Call it first, before the application object,
// whose platform theme may start fontconfig itself on some desktops.
bool LoadFontConfiguration();

// Whether the fontconfig release in use starts the way LoadFontConfiguration
// follows.
bool FollowsFontconfigsOwnStart();

}  // namespace esp
