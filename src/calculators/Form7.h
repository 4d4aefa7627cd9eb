#pragma once
// Form7: the restricted calculator (unrestricted and restricted mass collision
// stopping power for the cut-off Δ its files name, and the ratio to air).

#include "CalculatorWindow.h"

#include "charts/RestrictedCharts.h"
#include "core/RestrictedTable.h"

#include <QPointer>

#include <optional>

class QLabel;

namespace esp {

class Form12;

class Form7 : public CalculatorWindow {
    Q_OBJECT

public:
    Form7();

    QPushButton* Command6 = nullptr;  // opens the stopping-power ratio window of real beams

    // The main menu's reset before showing the window: the lists show
    // `library` from now on, and compounds' ratios are formed to `air`, the
    // library's air reference when it could be read.
    void resetForMenu(const Library& library, std::optional<AirReference> air);

protected:
    void pickFile(const LibraryFolder& folder, const std::string& fileName, bool compound) override;
    void loadPickedTable() override;
    void selectRow(int row) override;
    void enterEnergy(double energy) override;
    void clearResults() override;
    void leave() override;
    QStringList listColumns() const override;
    bool listsTable() const override { return table_.has_value(); }
    void forgetTable() override { table_.reset(); }
    Result<void> loadComparedTable(const Library& other) override;
    void forgetComparedTable() override { compared_.reset(); }
    bool hasComparedTable() const override { return compared_.has_value(); }
    void drawCharts() override;
    ComparisonTable comparisonTable() const override;
    ComparisonNames comparisonNames() const override;
    std::vector<ReadoutQuantity> comparisonQuantities() const override;

private:
    void layOut();
    // The chart window, connected to this window's list once per instance.
    Form12& charts();
    // The caption "Cut-off energy Δ = 10 (keV)" for the given cut-off.
    void showCutoff(double keV);
    // Before any table is listed the caption names the air reference's cut-off,
    // the one every ratio is formed at.
    void showAirCutoff();
    QString ratioNote() const;

    QLabel* cutoffCaption_ = nullptr;
    std::optional<AirReference> air_;
    bool compoundPicked_ = false;           // the pick was made in the compounds' list
    std::optional<RestrictedTable> table_;  // the table List1 lists
    // The same material from the library compared with, and whether its air
    // reference shares the cut-off of this library's, so that ratios compare.
    std::optional<RestrictedComparison> compared_;
    QPointer<Form12> connectedCharts_;
};

}  // namespace esp
