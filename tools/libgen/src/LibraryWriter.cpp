#include "LibraryWriter.h"

#include "EnergyGrid.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace libgen {

namespace fs = std::filesystem;

std::string FormatTableNumber(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.5E", value);
    return buffer;
}

std::string FormatHeaderNumber(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6G", value);
    return buffer;
}

namespace {

// Text builder that ends every line the library's way.
class Lines {
public:
    Lines& operator<<(const std::string& line)
    {
        text_ += line;
        text_ += LineEnd;
        return *this;
    }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

std::string Row(std::initializer_list<double> values)
{
    std::string row;
    for (double v : values) {
        if (!row.empty())
            row += "  ";
        row += FormatTableNumber(v);
    }
    return row;
}

std::string CompositionText(const Material& material)
{
    std::string text = "Composition by mass fraction (Z: fraction):";
    for (const Constituent& c : material.composition) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "  %d: %.6f", c.atomicNumber, c.massFraction);
        text += buffer;
    }
    return text;
}

std::string ZOverAText(double zOverA)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "Z/A = %.5f mol/g", zOverA);
    return buffer;
}

void WriteFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::string UnrestrictedFileText(const Material& material, const MaterialTables& tables)
{
    Lines lines;
    lines << "Electrons in  " + material.name;
    lines << "Stopping powers, csda range and radiation yield from ICRU Report 37 theory; " + material.state + "; "
                 + ZOverAText(tables.zOverA);
    lines << "Density (g/cm3) and mean excitation energy I (eV):";
    lines << FormatHeaderNumber(material.density) + "  " + FormatHeaderNumber(material.meanExcitationEnergyEv);
    lines << CompositionText(material);
    lines << "Rows below 10 keV: energy, collision, radiative and total stopping power, density-effect delta";
    lines << "Rows from 10 keV: energy, collision, radiative and total stopping power, csda range, radiation yield, "
             "delta";
    lines << "Kinetic      Collision    Radiative    Total        CSDA         Radiation    Density";
    lines << "energy       stp. pow.    stp. pow.    stp. pow.    range        yield        effect";
    lines << "MeV          MeV cm2/g    MeV cm2/g    MeV cm2/g    g/cm2                     delta";
    for (std::size_t k = 0; k < tables.unrestricted.size(); ++k) {
        const UnrestrictedRow& r = tables.unrestricted[k];
        if (k < static_cast<std::size_t>(ShortRows))
            lines << Row({r.energy, r.collision, r.radiative, r.total, r.delta});
        else
            lines << Row({r.energy, r.collision, r.radiative, r.total, r.csdaRange, r.radiationYield, r.delta});
    }
    return lines.Take();
}

std::string DescriptionLine(const Material& material, double cutoffMeV)
{
    return material.state + "  " + material.name + "  density " + FormatHeaderNumber(material.density)
           + " g/cm3  I = " + FormatHeaderNumber(material.meanExcitationEnergyEv) + " eV  cut-off "
           + FormatHeaderNumber(cutoffMeV * 1000.0) + " keV";
}

std::string RestrictedFileText(const Catalogue& catalogue, const Material& material, const MaterialTables& tables)
{
    const std::string title = "Restricted collision stopping power of electrons in " + material.name;
    const std::string method =
        "ICRU Report 37 theory: Bethe formula with the Moller cross section for energy losses below the cut-off";
    const std::string headings = "Kinetic energy (MeV)   Collision S/rho (MeV cm2/g)   Restricted L/rho (MeV cm2/g)";
    Lines lines;
    const bool element = material.kind == MaterialKind::Element;
    if (element) {
        lines << title << method << ZOverAText(tables.zOverA) << CompositionText(material)
              << DescriptionLine(material, tables.cutoffMeV) << "Kinetic      Collision    Restricted"
              << "energy       stp. pow.    stp. pow."
              << "MeV          S/rho        L/rho"
              << "             MeV cm2/g    MeV cm2/g";
    } else {
        lines << title << method << DescriptionLine(material, tables.cutoffMeV) << headings;
    }
    for (const RestrictedRow& r : tables.restricted)
        lines << Row({r.energy, r.collision, r.restricted});
    if (element) {
        const ElementData& e = catalogue.Element(SingleElement(material));
        lines << std::to_string(e.atomicNumber) + " " + material.name + " " + FormatHeaderNumber(e.atomicWeight);
    } else {
        lines << FormatHeaderNumber(tables.zOverA);
    }
    return lines.Take();
}

std::string FileNameProblem(const std::string& name)
{
    if (name.empty())
        return "the name is empty";
    if (name.front() == ' ' || name.back() == ' ')
        return "the name starts or ends with a blank";
    if (name.back() == '.')
        return "the name ends with a point";
    for (unsigned char ch : name) {
        if (ch < 0x20)
            return "the name holds a control character";
        if (std::string_view("/\\:,*?\"<>|").find(static_cast<char>(ch)) != std::string_view::npos)
            return std::string("the name holds the character '") + static_cast<char>(ch) + "'";
    }
    return {};
}

void WriteMaterialFiles(const fs::path& libraryFolder, const Catalogue& catalogue, const Material& material,
                        const MaterialTables& tables)
{
    if (const std::string problem = FileNameProblem(material.name); !problem.empty())
        throw std::invalid_argument(material.name + ": " + problem);
    const bool element = material.kind == MaterialKind::Element;
    // Build both texts before touching the disk.
    const std::string unrestricted = UnrestrictedFileText(material, tables);
    const std::string restricted = RestrictedFileText(catalogue, material, tables);
    WriteFile(libraryFolder / (element ? "STP" : "STC") / (material.name + (element ? ".stp" : ".stc")), unrestricted);
    WriteFile(libraryFolder / (element ? "RST" : "RSC") / (material.name + (element ? ".rst" : ".rsc")), restricted);
}

}  // namespace libgen
