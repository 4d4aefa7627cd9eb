#include "Form11.h"

#include "toolkit/Fonts.h"

namespace esp {

namespace {

EqualIntervalDesign form11Design()
{
    EqualIntervalDesign design{
        .caption = QStringLiteral("Data Table"),
        .source = EqualIntervalSource::Restricted,
        .savedMessage = QStringLiteral(" Data was saved in csv format "),
        .saveEnabledOnOpening = true,
        .client = {9480, 9315},
        .position = std::nullopt,
        .labels = EnergyRangeLabels(),
        .listColumns = {QStringLiteral("Kinetic energy (MeV)"), QStringLiteral("Unrestricted (MeV cm\u00b2/g)"),
                        QStringLiteral("Restricted (MeV cm\u00b2/g)")},
        .drive = {360, 3120, 4215, 360},
        .folder = {360, 3480, 4215, 1440},
        .files = {360, 4920, 4215, 2430},
        .fileName = {360, 7920, 4215, 375},
        .save = {720, 8520, 1335, 495},
        .cancel = {2880, 8520, 1335, 495},
        .list = {5520, 1200, 3735, 7860},
        .origin = {360, 9045, 5040, 255},
    };
    design.labels += {
        Heading(QStringLiteral("Equal energy interval data table creation"), {240, 240, 4980, 345}, 15.75),
        Heading(QStringLiteral("(Save in csv format)"), {1320, 600, 2265, 315}, 14.25),
        {QStringLiteral("~"), {1920, 1560, 165, 345}, DesignFont(TimesNewRoman, 15.75), LabelStyle::Plain},
        Heading(QStringLiteral("Save file"), {360, 2760, 1080, 345}, 15.75),
        Heading(QStringLiteral("Input the File name without extension"), {360, 7560, 4155, 315}, 14.25),
        Heading(QStringLiteral("Kinetic"), {5595, 360, 795, 315}, 14.25),
        Heading(QStringLiteral("energy"), {5610, 555, 765, 315}, 14.25),
        Heading(QStringLiteral("MeV"), {5700, 840, 585, 315}, 14.25),
        Heading(QStringLiteral("Collision Stopping Power"), {6390, 120, 2895, 315}, 14.25),
        Heading(QStringLiteral("Unrestricted"), {6510, 480, 1395, 315}, 14.25),
        Heading(QStringLiteral("Restricted"), {8055, 480, 1155, 315}, 14.25),
        StoppingPowerUnit({6510, 840, 1395, 345}, 11.25),
        StoppingPowerUnit({8055, 840, 1200, 345}, 11.25),
    };
    return design;
}

}  // namespace

Form11::Form11() : EqualIntervalWindow(form11Design()) { setObjectName(QStringLiteral("Form11")); }

}  // namespace esp

// The meta-object code of Form11, compiled with this file.
#include "moc_Form11.cpp"
