#pragma once
// The main menu's ways into the two calculators.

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
