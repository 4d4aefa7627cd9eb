#pragma once
// Form13: the stopping-power ratio window of real beams, opened from the
// restricted calculator. For a medium and a reference of a library, a data
// set and a cut-off Delta, it shows the Spencer-Attix ratio s over the
// electron spectrum of a Co-60 beam, of electrons of E0 or of a spectrum
// file; the spectrum (primaries and knock-ons apart) and L_Delta,med/L_Delta,ref
// as charts; the ratio against E0 for the classic source energies, to copy
// or save as CSV; and, apart from the computed figures, the published fit of
// Burns, Ding and Rogers for water to air. Every figure names its data set
// and Delta.
//
// Every change of the medium, the reference, the library, Delta or the source
// forms the ratio and redraws the charts at once; the table against E0, which
// takes longer, is made on demand and emptied when what it depends on
// changes, so it never shows figures of other inputs.

#include "BeamCharts.h"

#include "core/BeamRatios.h"
#include "core/Library.h"
#include "core/LibraryMedium.h"
#include "core/RatioTableText.h"

#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace esp {

class ChartSurface;

class BeamRatioWindow : public QWidget {
    Q_OBJECT

public:
    BeamRatioWindow();

    // Opens the window on the calculator's library: the medium `material`
    // when the library has it (else Water), the reference Air, Delta the
    // library's, a Co-60 source. The libraries of both data sets that come
    // with the program are offered beside it.
    void open(const Library& library, const std::string& material);

    QComboBox* Combo1;       // medium
    QComboBox* Combo2;       // reference
    QComboBox* Combo3;       // library: the calculator's, or one of a data set that comes with the program
    QLineEdit* Text1;        // Delta, keV
    QRadioButton* Option1;   // source: Co-60
    QRadioButton* Option2;   // source: electrons of E0
    QRadioButton* Option3;   // source: a spectrum file
    QLineEdit* Text2;        // E0, MeV
    QLineEdit* Text3;        // the spectrum file
    QPushButton* Command4;   // picks the spectrum file
    QLineEdit* Text4;        // s, four decimals
    QLabel* Label1;          // what s is: materials, source, data set, Delta, energy balance
    ChartSurface* Picture1;  // the spectrum
    ChartSurface* Picture2;  // L_Delta,med / L_Delta,ref
    QPushButton* Command3;   // makes the table against E0
    QLabel* Label2;          // the table's materials, data set and Delta
    QListWidget* List1;      // the table against E0
    QPushButton* Command2;   // saves the table as CSV
    QLineEdit* Text5;        // R50, cm
    QLineEdit* Text6;        // depth, cm
    QLineEdit* Text7;        // the fit's s_w,air, four decimals
    QLabel* Label3;          // what the fit is
    QPushButton* Command1;   // closes the window

private:
    // A library the window offers: its folder and the data set it names.
    struct OfferedLibrary {
        std::filesystem::path folder;
        QString label;
    };

    void createControls();
    void layOut();
    void connectControls();

    // The libraries Combo3 offers: the calculator's first, then those of each
    // data set that comes with the program, when they are other folders.
    void offerLibraries(const Library& calculators);
    void listMaterials(const std::string& medium, const std::string& reference);
    Library chosenLibrary() const;

    // What a typed number must lie in: "The cut-off Δ", 1 to 1000 "keV".
    struct TypedRange {
        std::string what;
        double low = 0, high = 0;
        std::string unit;
    };
    // The number typed in `box` when it lies in `range`; else one message,
    // the box shows `current` again and nothing is returned.
    std::optional<double> typedInRange(QLineEdit& box, const TypedRange& range, double current);

    void chooseLibrary();
    void confirmCutoff();
    void confirmEnergy();
    void confirmSpectrumFile();
    void pickSpectrumFile();
    void makeTable();
    void saveTable();
    void showFit();

    // Forms the ratio for the window's inputs and shows it; on a refusal,
    // says why once and shows no figure.
    void recompute();
    // The media of the chosen names in the chosen library, read again only
    // when one of them changed.
    const RatioMedia* media();
    std::optional<RatioSource> chosenSource();
    void showAnswer(const SourceRatio& answer, const RatioSource& source);
    void clearFigures();
    void clearTable();
    QString originText() const;  // "ICRU 37, Δ = 10 keV"
    void warn(const std::string& message);

    std::vector<OfferedLibrary> libraries_;
    double cutoffKeV_ = 10;
    double electronEnergy_ = 10;  // MeV
    std::optional<RatioMedia> media_;
    std::string mediaKey_;  // the library folder and the names media_ holds
    std::string tableKey_;  // what the listed table was made for
    std::optional<RatioTable> table_;
    std::optional<RatioCurve> ratioCurve_;
    std::string ratioCurveKey_;
};

}  // namespace esp
