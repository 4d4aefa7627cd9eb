#pragma once

namespace esp {

// Opening the equal-interval windows from the calculators: each window is
// created on first use, reset to its default fields and shown.

// Form5, from the unrestricted calculator: Save stays disabled until a
// Calculation has accepted the fields.
void OpenForm5();

// Form11, from the restricted calculator: Save is enabled at once.
void OpenForm11();

}  // namespace esp
