#pragma once
// Form7: the restricted calculator (unrestricted and restricted mass collision
// stopping power for a cut-off of 10 keV, and the ratio to air).

#include "CalculatorWindow.h"

namespace esp {

class Form12;

class Form7 : public CalculatorWindow {
    Q_OBJECT

public:
    Form7();

    // The main menu's reset before showing the window.
    void resetForMenu();

protected:
    void pickFile(const LibraryFolder& folder, const std::string& fileName, bool compound) override;
    void loadPickedTable() override;
    void selectRow(int row) override;
    void enterEnergy(double energy) override;
    void clearResults() override;
    void leave() override;

private:
    void layOut();
    Form12& charts();
};

}  // namespace esp
