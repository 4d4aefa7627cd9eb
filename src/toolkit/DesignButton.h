#pragma once
// A push button whose caption wraps onto further lines when it is wider than
// the button, centred both ways, as the windows were designed to show long
// captions such as "Restricted mass collision stopping power". Return and
// Enter press it while it has the focus, as the space bar does.

#include <QPushButton>

namespace esp {

class DesignButton : public QPushButton {
public:
    DesignButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace esp
