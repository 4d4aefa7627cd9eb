#include "EqualIntervalOpening.h"

#include "Form11.h"
#include "Form5.h"

#include "toolkit/WindowRegistry.h"

namespace esp {

void OpenForm5() { Window<Form5>().Open(); }

void OpenForm11() { Window<Form11>().Open(); }

}  // namespace esp
