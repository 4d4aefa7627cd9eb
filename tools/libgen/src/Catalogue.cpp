#include "Catalogue.h"

#include "CsvTable.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace esp::libgen {

namespace fs = std::filesystem;

namespace {

// Position of an element in the per-element tables.
std::size_t Index(int atomicNumber) { return static_cast<std::size_t>(atomicNumber - 1); }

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

Catalogue Catalogue::Load(const fs::path& folder, CatalogueParts parts)
{
    Catalogue catalogue;
    catalogue.LoadElements(folder);
    catalogue.LoadCompounds(folder);
    catalogue.LoadSubshells(folder);
    catalogue.LoadConduction(folder);
    if (parts == CatalogueParts::All) {
        LoadCurves(folder / "radiative_elements.csv", "kinetic_energy_MeV", "radiative_MeV_cm2_per_g",
                   catalogue.radiative_);
        LoadCurves(folder / "brems_low_energy.csv", "kinetic_energy_MeV", "phi_rad_mb", catalogue.lowEnergyBrems_);
        catalogue.LoadBremsstrahlung(folder / "seltzer_berger_brems.data");
    }
    catalogue.LoadIcru90Compounds(folder);
    catalogue.CheckComplete(parts);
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
        elements_[Index(e.atomicNumber)] = e;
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
        auto& shells = subshells_[Index(CheckedAtomicNumber(atomicNumber, "atomic_shells.csv"))];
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
        auto& c = conduction_[Index(CheckedAtomicNumber(t.Integer(r, z), "conduction_electrons.csv"))];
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
        auto& curve = curves[Index(CheckedAtomicNumber(t.Integer(r, z), file.filename().string()))];
        const double e = t.Number(r, energy);
        if (!curve.energies.empty() && e <= curve.energies.back())
            throw CatalogueError(file.filename().string() + ": energies not ascending");
        curve.energies.push_back(e);
        curve.values.push_back(t.Number(r, value));
    }
}

// The Seltzer-Berger tables as distributed: a title line; the numbers of
// kinetic energies and of photon energy fractions; the kinetic energies (MeV)
// and the fractions kappa = k/T; the word BREMX.DAT; then for Z = 1, 2, ...
// the scaled cross sections chi = (beta^2/Z^2) k dsigma/dk (mb), kappa outer,
// T inner. All numbers are separated by blanks and line ends.
void Catalogue::LoadBremsstrahlung(const fs::path& file)
{
    const std::string text = ReadCatalogueFile(file);
    const std::string name = file.filename().string();
    std::size_t pos = text.find('\n');  // past the title
    auto token = [&]() -> std::string_view {
        pos = text.find_first_not_of(" \t\r\n", pos);
        if (pos == std::string::npos)
            throw CatalogueError(name + ": ends early");
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", pos), text.size());
        const std::string_view t(text.data() + pos, end - pos);
        pos = end;
        return t;
    };
    auto number = [&]() {
        const std::string_view t = token();
        const std::optional<double> value = ReadNumber(t);
        if (!value)
            throw CatalogueError(name + ": '" + std::string(t) + "' is not a number");
        return *value;
    };
    auto count = [&]() {
        const double n = number();
        if (!(n >= 2.0 && n <= 1000.0) || n != std::floor(n))
            throw CatalogueError(name + ": bad table size");
        return static_cast<std::size_t>(n);
    };
    const std::size_t energies = count(), fractions = count();
    std::vector<double> logEnergy(energies), kappa(fractions);
    for (double& e : logEnergy)
        e = std::log(number());
    for (double& k : kappa)
        k = number();
    if (token() != "BREMX.DAT")
        throw CatalogueError(name + ": the cross sections do not follow the energies");
    if (kappa.front() != 0.0 || kappa.back() != 1.0)
        throw CatalogueError(name + ": photon energy fractions do not run from 0 to 1");
    integratedBrems_.resize(MaxAtomicNumber);
    std::vector<double> chi(energies * fractions);
    for (int z = 1; z <= MaxAtomicNumber; ++z) {
        for (double& c : chi) {
            c = number();
            if (!(c >= 0.0))
                throw CatalogueError(name + ": negative cross section for Z = " + std::to_string(z));
        }
        std::vector<double> phi(energies);
        for (std::size_t t = 0; t < energies; ++t) {
            std::vector<double> spectrum(fractions);
            for (std::size_t k = 0; k < fractions; ++k)
                spectrum[k] = chi[k * energies + t];
            phi[t] = CubicSpline(kappa, spectrum).Integral();
        }
        try {
            integratedBrems_[Index(z)] = CubicSpline(logEnergy, phi);
        } catch (const std::invalid_argument&) {
            throw CatalogueError(name + ": kinetic energies not ascending");
        }
    }
}

void Catalogue::LoadIcru90Compounds(const fs::path& folder)
{
    const CsvTable t = CsvTable::Read(folder / "icru90_materials.csv");
    const auto key = t.Column("key"), name = t.Column("name"), state = t.Column("state"),
               density = t.Column("density_g_cm3"), effectDensity = t.Column("density_effect_density_g_cm3"),
               meanEnergy = t.Column("I_eV"), electrons = t.Column("conduction_electrons_per_atom");
    for (std::size_t r = 0; r < t.RowCount(); ++r) {
        const auto base = std::find_if(compounds_.begin(), compounds_.end(),
                                       [&](const CompoundData& c) { return c.key == t.Text(r, key); });
        if (base == compounds_.end())
            throw CatalogueError("icru90_materials.csv: unknown material " + t.Text(r, key));
        CompoundData c = *base;  // its composition
        c.name = t.Text(r, name);
        c.state = t.Text(r, state);
        c.density = t.Number(r, density);
        c.densityEffectDensity = t.Number(r, effectDensity);
        c.meanExcitationEnergyEv = t.Number(r, meanEnergy);
        const double n = t.Number(r, electrons);
        c.conductor = n > 0.0;
        c.conductionElectronsPerAtom = c.conductor ? std::optional<double>(n) : std::nullopt;
        icru90Compounds_.push_back(std::move(c));
    }
}

void Catalogue::CheckComplete(CatalogueParts parts) const
{
    const bool radiative = parts == CatalogueParts::All;
    for (int z = 1; z <= MaxAtomicNumber; ++z) {
        const std::string which = " missing for Z = " + std::to_string(z);
        if (elements_[Index(z)].atomicNumber != z)
            throw CatalogueError("element" + which);
        if (subshells_[Index(z)].empty())
            throw CatalogueError("atomic shells" + which);
        if (radiative && radiative_[Index(z)].energies.size() < 2)
            throw CatalogueError("radiative table" + which);
        if (radiative && lowEnergyBrems_[Index(z)].energies.size() < 2)
            throw CatalogueError("low-energy bremsstrahlung table" + which);
    }
    for (const CompoundData& c : compounds_)
        if (c.composition.empty())
            throw CatalogueError("no composition for " + c.key);
}

const ElementData& Catalogue::Element(int atomicNumber) const { return elements_.at(Index(atomicNumber)); }

std::optional<int> Catalogue::AtomicNumberOfSymbol(const std::string& symbol) const
{
    for (const ElementData& e : elements_)
        if (e.symbol == symbol)
            return e.atomicNumber;
    return std::nullopt;
}

const std::vector<Subshell>& Catalogue::Subshells(int atomicNumber) const { return subshells_.at(Index(atomicNumber)); }

const ConductionData& Catalogue::Conduction(int atomicNumber) const { return conduction_.at(Index(atomicNumber)); }

const ElementCurve& Catalogue::Radiative(int atomicNumber) const { return radiative_.at(Index(atomicNumber)); }

const ElementCurve& Catalogue::LowEnergyBremsstrahlung(int atomicNumber) const
{
    return lowEnergyBrems_.at(Index(atomicNumber));
}

const CubicSpline& Catalogue::IntegratedBremsstrahlung(int atomicNumber) const
{
    return integratedBrems_.at(Index(atomicNumber));
}

}  // namespace esp::libgen
