#pragma once
// The main menu's ways into the two calculators, and the way back.

#include "core/Library.h"

namespace esp {

// Connects every calculator window the program creates to the main menu and
// the glossary: Exit shows the menu (and hides the glossary with the
// unrestricted calculator), "Glossary of terms" shows the glossary. Called
// once at start, before the first calculator exists.
void ConnectCalculatorsToMenu();

// Resets Form1 (creating it first if needed) to list `library` and shows it.
void OpenUnrestrictedCalculator(const Library& library);

// "Mass stopping power": open the unrestricted calculator, hide the menu.
void EnterUnrestrictedFromMenu(const Library& library);

// "Restricted mass collision stopping power": read the library's air
// reference, open the restricted calculator on the library, hide the menu; an
// unusable air file is reported once, and the calculator then shows no ratio.
void EnterRestrictedFromMenu(const Library& library);

// After the main menu switched the open library: each calculator that exists
// lists the new library's files and shows no figures (no table, empty boxes
// and list), and the windows that showed the old library's figures (the
// chart and equal-interval windows) are hidden until a table of the new one
// is listed.
void FollowLibrarySwitch(const Library& library);

}  // namespace esp
