#pragma once
// The record of the material loaded last, and the air reference the restricted
// tables are divided by. The program keeps one of each, owned by
// MaterialRecords (MaterialRecords.h); the loaders fill records of their own,
// so each can be tested alone.

#include "FixedArray.h"
#include "LibraryFile.h"
#include "LibraryLayout.h"
#include "TableOrigin.h"

#include <cstdint>
#include <optional>
#include <string>

namespace esp {

using TableColumn = FixedArray<double, 0, TableRows>;  // row r at index r, index 0 unused
using RestrictedColumn = FixedArray<double, 0, RestrictedRows>;

// Which kind of load wrote rows 1..81 of Energy and CollisionStp last. Windows
// use it to refuse work that would mix the columns of two materials.
enum class TableOwner { None, Unrestricted, Restricted };

// Every completed load of either kind gets the next number; a window keeps the
// number of the load it listed, to notice when another load replaced it.
using LoadNumber = std::uint64_t;

// The file whose rows the columns hold and what it says of its origin, as the
// last completed load of either kind left them. A pick changes FilePath (and,
// for an unrestricted file, Origin) but not this.
struct LoadedSource {
    std::string FilePath;  // e.g. "RSC\Water.rsc"; empty: nothing loaded
    TableOrigin Origin;
};

struct MaterialTable {
    std::optional<LibraryFile> PickedFile;  // empty: nothing picked
    std::string FilePath;                   // the picked file as shown, e.g. "STP\Iron.stp"; empty: nothing picked
    std::string MaterialName;
    TableOrigin Origin;  // of the file read last, header or table
    double Density = 0;
    double MeanExcitationEnergy = 0;

    TableColumn Energy;
    TableColumn CollisionStp;
    TableColumn RadiativeStp;
    TableColumn TotalStp;
    TableColumn CsdaRange;       // 0 in rows 1..ShortRows
    TableColumn RadiationYield;  // 0 in rows 1..ShortRows
    FixedArray<std::string, 0, TableRows> ListLines;

    RestrictedColumn RestrictedStp;
    RestrictedColumn MedAirRatio;
    bool MedAirRatioAvailable = false;  // false when no usable air reference was loaded
    bool CompoundSelected = false;

    TableOwner Owner = TableOwner::None;
    LoadNumber LoadCount = 0;  // the number of the last completed load
    LoadedSource LoadedFrom;
};

// Picking a file sets both forms of it at once; an empty pick clears both.
void SetPickedFile(MaterialTable& table, const std::optional<LibraryFile>& file);

struct AirReference {
    RestrictedColumn Value;   // restricted collision stopping power of air, rows 1..81
    RestrictedColumn Energy;  // kept to check that a material shares the air grid
    TableOrigin Origin;
    bool Loaded = false;
};

}  // namespace esp
