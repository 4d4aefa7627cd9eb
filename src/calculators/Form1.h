#pragma once
// Form1: the unrestricted calculator (mass collision, radiative and total
// stopping power, csda range and radiation yield of one material).

#include "CalculatorWindow.h"

#include "core/UnrestrictedTable.h"

#include <QPointer>

#include <optional>

namespace esp {

class Form2;
struct EnergyLookupResult;

class Form1 : public CalculatorWindow {
    Q_OBJECT

public:
    Form1();

    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text9 = nullptr;
    QPushButton* Command4 = nullptr;

    // The main menu's reset before showing the window: the lists show
    // `library` from now on.
    void resetForMenu(const Library& library);

signals:
    // "Glossary of terms": the application shows its glossary window.
    void glossaryRequested();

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
    Form2& charts();
    void showRangeValues(const std::optional<double>& range, const std::optional<double>& yield);

    std::optional<UnrestrictedTable> table_;     // the table List1 lists
    std::optional<UnrestrictedTable> compared_;  // the same material from the library compared with
    QPointer<Form2> connectedCharts_;
};

}  // namespace esp
