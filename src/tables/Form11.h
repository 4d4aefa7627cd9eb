#pragma once
// Form11: the equal-interval table of the restricted table, "Data Table".

#include "EqualIntervalWindow.h"

namespace esp {

class Form11 : public EqualIntervalWindow {
    Q_OBJECT

public:
    Form11();
};

}  // namespace esp
