#include "MaterialTable.h"

MaterialTable& SharedMaterialTable()
{
    static MaterialTable table;
    return table;
}

AirReference& SharedAirReference()
{
    static AirReference air;
    return air;
}
