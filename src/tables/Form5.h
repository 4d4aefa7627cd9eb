#pragma once
// Form5: the equal-interval table of the unrestricted table, "Data Table (Unrestricted)".

#include "EqualIntervalWindow.h"

namespace esp {

class Form5 : public EqualIntervalWindow {
    Q_OBJECT

public:
    Form5();
};

}  // namespace esp
