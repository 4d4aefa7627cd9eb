#pragma once
// Form3: the data reference window, naming the published sources of the tables
// and the two data sets a library may come from.

#include "StaticTextWindow.h"

namespace esp {

class Form3 : public StaticTextWindow {
    Q_OBJECT

public:
    Form3();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace esp
