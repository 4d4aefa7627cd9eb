#include "MaterialTable.h"

namespace esp {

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

}  // namespace esp
