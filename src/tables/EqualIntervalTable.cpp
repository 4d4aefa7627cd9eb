#include "EqualIntervalTable.h"

EqualIntervalTable& SharedEqualIntervalTable()
{
    static EqualIntervalTable table;
    return table;
}
