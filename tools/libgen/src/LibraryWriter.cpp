#include "LibraryWriter.h"

#include "EnergyGrid.h"

#include "core/AtomicFile.h"
#include "core/LibraryLayout.h"
#include "core/QuotedText.h"
#include "core/Utf8.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace esp::libgen {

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

bool EntryExists(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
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

// The start of line 2 of every file: the data set, and where its values
// are another data set's that it retained, that one too.
std::string DataSetPrefix(const Material& material)
{
    std::string prefix = esp::DataSetPrefix + DataSetName(material.dataSet) + "; ";
    if (material.evaluatedBy != material.dataSet)
        prefix += DataSetName(material.evaluatedBy) + " values retained by " + DataSetName(material.dataSet) + "; ";
    return prefix;
}

// What the method line says about a density effect not evaluated the usual
// way, e.g. " (density effect at 2.265 g/cm3, 1 conduction electron per atom)".
std::string DensityEffectNotes(const Material& material)
{
    std::vector<std::string> notes;
    if (DensityEffectDensity(material) != material.density)
        notes.push_back("density effect at " + FormatHeaderNumber(DensityEffectDensity(material)) + " g/cm3");
    if (material.conductor && material.conductionElectronsPerAtom) {
        const double n = *material.conductionElectronsPerAtom;
        notes.push_back(FormatHeaderNumber(n) + (n == 1.0 ? " conduction electron" : " conduction electrons")
                        + " per atom");
    }
    std::string text;
    for (const std::string& note : notes)
        text += (text.empty() ? " (" : ", ") + note;
    return text.empty() ? text : text + ")";
}

std::string TheoryText(const Material& material)
{
    return material.evaluatedBy == DataSet::Icru90 ? "ICRU Report 90 theory and data" : "ICRU Report 37 theory";
}

std::string ZOverAText(double zOverA)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "Z/A = %.5f mol/g", zOverA);
    return buffer;
}

// Why `folder` could not be made: what stands in the way of it or of a folder
// above it, or what the system said.
std::string cannotMake(const fs::path& folder, const std::error_code& error)
{
    for (fs::path f = folder; !f.empty(); f = f.parent_path()) {
        std::error_code ignored;
        const fs::file_status link = fs::symlink_status(f, ignored);
        if (link.type() == fs::file_type::symlink && !fs::is_directory(f, ignored))
            return f.string() + " is a link that leads to no folder";
        if (link.type() != fs::file_type::not_found && link.type() != fs::file_type::directory
            && link.type() != fs::file_type::symlink)
            return f.string() + " is a file, not a folder";
        if (f == f.parent_path())
            break;
    }
    return "the folder " + folder.string() + " cannot be made: " + error.message();
}

// Folders made for the files, removed again (when still empty) unless the
// write succeeds.
class CreatedFolders {
public:
    void Make(const fs::path& folder)
    {
        std::vector<fs::path> missing;
        for (fs::path f = folder; !f.empty() && !EntryExists(f); f = f.parent_path()) {
            missing.push_back(f);
            if (f == f.parent_path())
                break;
        }
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw std::runtime_error(cannotMake(folder, error));
        made_.insert(made_.end(), missing.begin(), missing.end());  // innermost first
    }
    void Keep() { made_.clear(); }
    ~CreatedFolders()
    {
        std::error_code ignored;
        for (const fs::path& f : made_)
            fs::remove(f, ignored);
    }

private:
    std::vector<fs::path> made_;
};

}  // namespace

void WriteFilesTogether(const std::vector<std::pair<fs::path, std::string>>& files)
{
    CreatedFolders folders;
    for (const auto& [path, text] : files)
        folders.Make(path.parent_path());
    // A staged file never committed is removed again when `staged` goes.
    std::deque<esp::StagedFile> staged;
    for (const auto& [path, text] : files)
        if (const Result<void> written = staged.emplace_back(path).write(text); !written.ok())
            throw std::runtime_error(written.error());
    // Every file is complete on disk; only the renames remain. Should one of
    // them fail, the files already renamed that had no earlier version are
    // removed again.
    std::vector<fs::path> renamed;
    try {
        for (esp::StagedFile& file : staged) {
            const bool existed = EntryExists(file.target());
            if (const Result<void> committed = file.commit(); !committed.ok())
                throw std::runtime_error(committed.error());
            if (!existed)
                renamed.push_back(file.target());
        }
    } catch (...) {
        std::error_code ignored;
        for (const fs::path& path : renamed)
            fs::remove(path, ignored);
        throw;
    }
    folders.Keep();
}

void SyncLibraryFolders(const fs::path& libraryFolder)
{
    for (const esp::LibraryFolder& kind :
         {esp::ElementFolder, esp::CompoundFolder, esp::RestrictedElementFolder, esp::RestrictedCompoundFolder})
        esp::SyncFolder(libraryFolder / kind.name);
    esp::SyncFolder(libraryFolder);
}

std::string UnrestrictedFileText(const Material& material, const MaterialTables& tables)
{
    using namespace esp::UnrestrictedLayout;
    // The lines before the density, the title first and the data set on its line.
    const std::vector<std::string> beforeDensity = {
        TitleMarker + material.name,
        DataSetPrefix(material) + "Stopping powers, csda range and radiation yield from " + TheoryText(material)
            + DensityEffectNotes(material) + "; " + material.state + "; " + ZOverAText(tables.zOverA),
        "Density (g/cm3) and mean excitation energy I (eV):",
    };
    // The lines between the one of density and I and the first row.
    const std::vector<std::string> afterDensity = {
        CompositionText(material),
        "Rows below 10 keV: energy, collision, radiative and total stopping power, density-effect delta",
        "Rows from 10 keV: energy, collision, radiative and total stopping power, csda range, radiation yield, delta",
        "Kinetic      Collision    Radiative    Total        CSDA         Radiation    Density",
        "energy       stp. pow.    stp. pow.    stp. pow.    range        yield        effect",
        "MeV          MeV cm2/g    MeV cm2/g    MeV cm2/g    g/cm2                     delta",
    };
    static_assert(esp::DataSetLine == 2 && LinesBeforeDensity == 3 && LinesAfterDensity == 6,
                  "the header lines above follow the library's layout");
    Lines lines;
    for (const std::string& line : beforeDensity)
        lines << line;
    lines << FormatHeaderNumber(material.density) + "  " + FormatHeaderNumber(material.meanExcitationEnergyEv);
    for (const std::string& line : afterDensity)
        lines << line;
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
           + " g/cm3  I = " + FormatHeaderNumber(material.meanExcitationEnergyEv) + " eV  " + esp::CutoffLabel + " "
           + FormatHeaderNumber(cutoffMeV * 1000.0) + " keV";
}

std::string RestrictedFileText(const Catalogue& catalogue, const Material& material, const MaterialTables& tables)
{
    const std::string title = "Restricted collision stopping power of electrons in " + material.name;
    std::string theory = TheoryText(material);
    theory[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(theory[0])));
    const std::string method = DataSetPrefix(material) + theory + DensityEffectNotes(material)
                               + ": Bethe formula with the Moller cross section for energy losses below the cut-off";
    const std::string headings = "Kinetic energy (MeV)   Collision S/rho (MeV cm2/g)   Restricted L/rho (MeV cm2/g)";
    const bool element = material.kind == MaterialKind::Element;
    const esp::RestrictedLayout& layout = element ? esp::RestrictedElementLayout : esp::RestrictedCompoundLayout;
    // The header in the layout's lines: the title first, the data set and the
    // description on their lines, the other lines filled in order.
    std::vector<std::string> free = element ? std::vector<std::string>{ZOverAText(tables.zOverA),
                                                                       CompositionText(material),
                                                                       "Kinetic      Collision    Restricted",
                                                                       "energy       stp. pow.    stp. pow.",
                                                                       "MeV          S/rho        L/rho",
                                                                       "             MeV cm2/g    MeV cm2/g"}
                                            : std::vector<std::string>{headings};
    std::vector<std::string> header(static_cast<std::size_t>(layout.headerLines));
    header[0] = title;
    header[static_cast<std::size_t>(esp::DataSetLine - 1)] = method;
    header[static_cast<std::size_t>(layout.descriptionLine - 1)] = DescriptionLine(material, tables.cutoffMeV);
    auto next = free.begin();
    for (std::string& line : header)
        if (line.empty() && next != free.end())
            line = *next++;
    if (next != free.end())
        throw std::logic_error("the restricted header does not fit its layout");
    Lines lines;
    for (const std::string& line : header)
        lines << line;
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
    if (name.size() > MaxNameBytes)
        return "the name is longer than file systems allow (" + std::to_string(name.size()) + " bytes, at most "
               + std::to_string(MaxNameBytes) + ")";
    if (name.front() == '.')
        return "the name starts with a point";
    if (name.front() == ' ' || name.back() == ' ')
        return "the name starts or ends with a blank";
    if (name.back() == '.')
        return "the name ends with a point";
    if (!IsValidUtf8(name))
        return "the name is not valid UTF-8 text";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto ch = static_cast<unsigned char>(name[i]);
        if (ControlCharacterAt(name, i))
            return "the name holds a control character";
        if (std::string_view("/\\:,*?\"<>|").find(static_cast<char>(ch)) != std::string_view::npos)
            return std::string("the name holds the character '") + static_cast<char>(ch) + "'";
    }
    return {};
}

std::vector<std::pair<fs::path, std::string>> MaterialFiles(const Catalogue& catalogue, const Material& material,
                                                            const MaterialTables& tables)
{
    if (const std::string problem = FileNameProblem(material.name); !problem.empty())
        throw std::invalid_argument(material.name + ": " + problem);
    const bool element = material.kind == MaterialKind::Element;
    const esp::LibraryFolder& unrestrictedFolder = element ? esp::ElementFolder : esp::CompoundFolder;
    const esp::LibraryFolder& restrictedFolder = element ? esp::RestrictedElementFolder : esp::RestrictedCompoundFolder;
    return {
        {fs::path(unrestrictedFolder.name) / unrestrictedFolder.fileName(material.name),
         UnrestrictedFileText(material, tables)},
        {fs::path(restrictedFolder.name) / restrictedFolder.fileName(material.name),
         RestrictedFileText(catalogue, material, tables)},
    };
}

void WriteMaterialFiles(const fs::path& libraryFolder, const Catalogue& catalogue, const Material& material,
                        const MaterialTables& tables)
{
    // Both texts are built before the disk is touched.
    std::vector<std::pair<fs::path, std::string>> files = MaterialFiles(catalogue, material, tables);
    for (auto& [file, text] : files)
        file = libraryFolder / file;
    WriteFilesTogether(files);
}

}  // namespace esp::libgen
