#pragma once
// Form7: the restricted calculator (unrestricted and restricted mass collision
// stopping power for the cut-off Δ its files name, and the ratio to air).

#include "CalculatorWindow.h"

class QLabel;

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
    QStringList listColumns() const override;

private:
    void layOut();
    Form12& charts();
    // The caption "Cut-off energy Δ = 10 (keV)" for the given cut-off.
    void showCutoff(double keV);
    // Before any table is listed the caption names the air reference's cut-off,
    // the one every ratio is formed at.
    void showAirCutoff();
    QString ratioNote() const;

    QLabel* cutoffCaption_ = nullptr;
};

}  // namespace esp
