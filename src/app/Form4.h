#pragma once
// Form4: the glossary, defining the four quantities the unrestricted calculator shows.

#include "StaticTextWindow.h"

namespace esp {

class Form4 : public StaticTextWindow {
    Q_OBJECT

public:
    Form4();
};

}  // namespace esp
