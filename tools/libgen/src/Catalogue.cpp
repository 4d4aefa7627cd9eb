#include "Catalogue.h"

#include "CsvTable.h"

#include <map>
#include <sstream>

namespace libgen {

namespace fs = std::filesystem;

namespace {

int CheckedAtomicNumber(int z, const std::string& where)
{
    if (z < 1 || z > MaxAtomicNumber)
        throw CatalogueError(where + ": atomic number " + std::to_string(z) + " out of range");
    return z;
}

std::vector<int> ParseShellList(const std::string& text)
{
    std::vector<int> shells;
    std::istringstream in(text);
    int shell = 0;
    while (in >> shell)
        shells.push_back(shell);
    return shells;
}

}  // namespace

Catalogue Catalogue::Load(const fs::path& folder)
{
    Catalogue catalogue;
    catalogue.LoadElements(folder);
    catalogue.LoadCompounds(folder);
    catalogue.LoadSubshells(folder);
    catalogue.LoadConduction(folder);
    LoadCurves(folder / "radiative_elements.csv", "kinetic_energy_MeV", "radiative_MeV_cm2_per_g",
               catalogue.radiative_);
    LoadCurves(folder / "brems_low_energy.csv", "kinetic_energy_MeV", "phi_rad_mb", catalogue.lowEnergyBrems_);
    catalogue.CheckComplete();
    return catalogue;
}

void Catalogue::LoadElements(const fs::path& folder)
{
    const CsvTable t = CsvTable::Read(folder / "elements.csv");
    const auto z = t.Column("Z"), symbol = t.Column("symbol"), name = t.Column("name"), state = t.Column("state"),
               weight = t.Column("atomic_weight"), density = t.Column("density_g_cm3"), meanEnergy = t.Column("I_eV"),
               zOverA = t.Column("z_over_a");
    elements_.resize(MaxAtomicNumber);
    for (std::size_t r = 0; r < t.RowCount(); ++r) {
        ElementData e;
        e.atomicNumber = CheckedAtomicNumber(t.Integer(r, z), "elements.csv");
        e.symbol = t.Text(r, symbol);
        e.name = t.Text(r, name);
        e.state = t.Text(r, state);
        e.atomicWeight = t.Number(r, weight);
        e.density = t.Number(r, density);
        e.meanExcitationEnergyEv = t.Number(r, meanEnergy);
        e.zOverA = t.Number(r, zOverA);
        elements_[e.atomicNumber - 1] = e;
    }
}

void Catalogue::LoadCompounds(const fs::path& folder)
{
    const CsvTable t = CsvTable::Read(folder / "compounds.csv");
    const auto key = t.Column("key"), name = t.Column("name"), state = t.Column("state"),
               density = t.Column("density_g_cm3"), meanEnergy = t.Column("I_eV"), conductor = t.Column("conductor");
    std::map<std::string, std::size_t> indexOfKey;
    for (std::size_t r = 0; r < t.RowCount(); ++r) {
        CompoundData c;
        c.key = t.Text(r, key);
        c.name = t.Text(r, name);
        c.state = t.Text(r, state);
        c.density = t.Number(r, density);
        c.meanExcitationEnergyEv = t.Number(r, meanEnergy);
        c.conductor = t.Text(r, conductor) == "yes";
        indexOfKey[c.key] = compounds_.size();
        compounds_.push_back(std::move(c));
    }
    const CsvTable f = CsvTable::Read(folder / "compositions.csv");
    const auto fKey = f.Column("key"), fZ = f.Column("Z"), fraction = f.Column("mass_fraction");
    for (std::size_t r = 0; r < f.RowCount(); ++r) {
        const auto found = indexOfKey.find(f.Text(r, fKey));
        if (found == indexOfKey.end())
            throw CatalogueError("compositions.csv: unknown material " + f.Text(r, fKey));
        compounds_[found->second].composition.push_back(
            {CheckedAtomicNumber(f.Integer(r, fZ), "compositions.csv"), f.Number(r, fraction)});
    }
}

void Catalogue::LoadSubshells(const fs::path& folder)
{
    const CsvTable t = CsvTable::Read(folder / "atomic_shells.csv");
    const auto z = t.Column("Z"), shell = t.Column("shell"), electrons = t.Column("electrons"),
               energy = t.Column("binding_energy_eV");
    subshells_.resize(MaxAtomicNumber);
    for (std::size_t r = 0; r < t.RowCount(); ++r) {
        const int atomicNumber = t.Integer(r, z);
        if (atomicNumber > MaxAtomicNumber)
            continue;  // the shell table reaches beyond the library
        auto& shells = subshells_[CheckedAtomicNumber(atomicNumber, "atomic_shells.csv") - 1];
        if (t.Integer(r, shell) != static_cast<int>(shells.size()))
            throw CatalogueError("atomic_shells.csv: shells of Z = " + std::to_string(atomicNumber) + " out of order");
        shells.push_back({t.Number(r, electrons), t.Number(r, energy)});
    }
}

void Catalogue::LoadConduction(const fs::path& folder)
{
    const CsvTable t = CsvTable::Read(folder / "conduction_electrons.csv");
    const auto z = t.Column("Z"), electrons = t.Column("conduction_electrons"), donors = t.Column("donor_shells");
    conduction_.resize(MaxAtomicNumber);
    for (std::size_t r = 0; r < t.RowCount(); ++r) {
        auto& c = conduction_[CheckedAtomicNumber(t.Integer(r, z), "conduction_electrons.csv") - 1];
        c.electrons = t.Integer(r, electrons);
        c.donorShells = ParseShellList(t.Text(r, donors));
    }
}

void Catalogue::LoadCurves(const fs::path& file, const std::string& energyColumn, const std::string& valueColumn,
                           std::vector<ElementCurve>& curves)
{
    const CsvTable t = CsvTable::Read(file);
    const auto z = t.Column("Z"), energy = t.Column(energyColumn), value = t.Column(valueColumn);
    curves.resize(MaxAtomicNumber);
    for (std::size_t r = 0; r < t.RowCount(); ++r) {
        auto& curve = curves[CheckedAtomicNumber(t.Integer(r, z), file.filename().string()) - 1];
        const double e = t.Number(r, energy);
        if (!curve.energies.empty() && e <= curve.energies.back())
            throw CatalogueError(file.filename().string() + ": energies not ascending");
        curve.energies.push_back(e);
        curve.values.push_back(t.Number(r, value));
    }
}

void Catalogue::CheckComplete() const
{
    for (int z = 1; z <= MaxAtomicNumber; ++z) {
        const std::string which = " missing for Z = " + std::to_string(z);
        if (elements_[z - 1].atomicNumber != z)
            throw CatalogueError("element" + which);
        if (subshells_[z - 1].empty())
            throw CatalogueError("atomic shells" + which);
        if (radiative_[z - 1].energies.size() < 2)
            throw CatalogueError("radiative table" + which);
        if (lowEnergyBrems_[z - 1].energies.size() < 2)
            throw CatalogueError("low-energy bremsstrahlung table" + which);
    }
    for (const CompoundData& c : compounds_)
        if (c.composition.empty())
            throw CatalogueError("no composition for " + c.key);
}

const ElementData& Catalogue::Element(int atomicNumber) const { return elements_.at(atomicNumber - 1); }

std::optional<int> Catalogue::AtomicNumberOfSymbol(const std::string& symbol) const
{
    for (const ElementData& e : elements_)
        if (e.symbol == symbol)
            return e.atomicNumber;
    return std::nullopt;
}

const std::vector<Subshell>& Catalogue::Subshells(int atomicNumber) const { return subshells_.at(atomicNumber - 1); }

const ConductionData& Catalogue::Conduction(int atomicNumber) const { return conduction_.at(atomicNumber - 1); }

const ElementCurve& Catalogue::Radiative(int atomicNumber) const { return radiative_.at(atomicNumber - 1); }

const ElementCurve& Catalogue::LowEnergyBremsstrahlung(int atomicNumber) const
{
    return lowEnergyBrems_.at(atomicNumber - 1);
}

}  // namespace libgen
