#pragma once
// The one record of the material loaded last, shared by every window, and the
// air reference the restricted calculator divides by.

#include "FixedArray.h"

#include <cstdint>
#include <string>

namespace esp {

constexpr int TableRows = 97;       // rows of an unrestricted file
constexpr int ShortRows = 16;       // leading rows without csda range and radiation yield
constexpr int TableCapacity = 98;   // slots 0..97, slot 0 never used
constexpr int RestrictedRows = 81;  // rows of a restricted file
constexpr int RestrictedCapacity = 82;

using TableColumn = FixedArray<double, 0, TableRows>;
using RestrictedColumn = FixedArray<double, 0, RestrictedRows>;

// Which kind of load wrote rows 1..81 of Energy and CollisionStp last. Windows
// use it to refuse work that would mix the columns of two materials.
enum class TableOwner { None, Unrestricted, Restricted };

struct MaterialTable {
    std::string FilePath;  // as shown to the user, e.g. "STP\Iron.stp"; empty: nothing picked
    std::string MaterialName;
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
    std::uint64_t LoadCount = 0;  // increases with every completed load of either kind
};

struct AirReference {
    RestrictedColumn Value;   // restricted collision stopping power of air, rows 1..81
    RestrictedColumn Energy;  // kept to check that a material shares the air grid
    bool Loaded = false;
};

// The process-wide instances.
MaterialTable& SharedMaterialTable();
AirReference& SharedAirReference();

}  // namespace esp
