#include "EqualIntervalTable.h"

namespace esp {

EqualIntervalTable& SharedEqualIntervalTable()
{
    static EqualIntervalTable table;
    return table;
}

}  // namespace esp
