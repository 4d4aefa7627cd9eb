#pragma once
// The main menu's ways into the two calculators, and the way back.

namespace esp {

// Connects every calculator window the program creates to the main menu and
// the glossary: Exit shows the menu (and hides the glossary with the
// unrestricted calculator), "Glossary of terms" shows the glossary. Called
// once at start, before the first calculator exists.
void ConnectCalculatorsToMenu();

// Resets Form1 (creating it first if needed) and shows it.
void OpenUnrestrictedCalculator();

// Resets Form7 (creating it first if needed) and shows it.
void OpenRestrictedCalculator();

// "Mass stopping power": open the unrestricted calculator, hide the menu.
void EnterUnrestrictedFromMenu();

// "Restricted mass collision stopping power": read the air reference, open
// the restricted calculator, hide the menu; an unusable air file is reported
// once, and the calculator then shows no ratio.
void EnterRestrictedFromMenu();

}  // namespace esp
