#include "Form5.h"

#include "toolkit/Fonts.h"

namespace esp {

namespace {

EqualIntervalDesign form5Design()
{
    EqualIntervalDesign design{
        .caption = QStringLiteral("Data Table (Unrestricted)"),
        .source = EqualIntervalSource::Unrestricted,
        .savedMessage = QStringLiteral(" Data was saved in csv format"),
        .saveEnabledOnOpening = false,
        .client = {9435, 9030},
        .position = QPoint(150, 435),
        .labels = EnergyRangeLabels(),
        .listColumns = {QStringLiteral("Kinetic energy (MeV)"), QStringLiteral("Collision (MeV cm\u00b2/g)"),
                        QStringLiteral("Radiative (MeV cm\u00b2/g)")},
        .drive = {360, 2880, 4215, 360},
        .folder = {360, 3240, 4215, 1440},
        .files = {360, 4680, 4215, 2430},
        .fileName = {360, 7680, 4215, 375},
        .save = {720, 8280, 1335, 495},
        .cancel = {2880, 8280, 1335, 495},
        .list = {5520, 960, 3735, 7860},
        .origin = {360, 8790, 5040, 240},
    };
    design.labels += {
        Heading(QStringLiteral("Equal energy interval data table creation"), {120, 120, 4980, 345}, 15.75),
        Heading(QStringLiteral("(Stopping power data only)"), {960, 480, 3075, 315}, 14.25),
        Heading(QStringLiteral("(Save in csv format)"), {1320, 840, 2265, 315}, 14.25),
        {QStringLiteral("~"), {1920, 1560, 150, 315}, DesignFont(TimesNewRoman, 14.25), LabelStyle::Plain},
        Heading(QStringLiteral("Save file"), {480, 2520, 1080, 345}, 15.75),
        Heading(QStringLiteral("Input the File name without extension"), {480, 7320, 4155, 315}, 14.25),
        Heading(QStringLiteral("Kinetic"), {5595, 120, 795, 315}, 14.25),
        Heading(QStringLiteral("energy"), {5610, 315, 765, 315}, 14.25),
        Heading(QStringLiteral("MeV"), {5700, 600, 585, 315}, 14.25),
        Heading(QStringLiteral("Stopping-Power"), {6690, 0, 2295, 315}, 14.25),
        Heading(QStringLiteral("Collision"), {6510, 300, 1395, 315}, 14.25),
        Heading(QStringLiteral("Radiative"), {8055, 300, 1155, 315}, 14.25),
        StoppingPowerUnit({6510, 600, 1395, 345}, 9.75),
        StoppingPowerUnit({8055, 600, 1200, 345}, 9.75),
    };
    return design;
}

}  // namespace

Form5::Form5() : EqualIntervalWindow(form5Design()) { setObjectName(QStringLiteral("Form5")); }

}  // namespace esp

// The meta-object code of Form5, compiled with this file.
#include "moc_Form5.cpp"
