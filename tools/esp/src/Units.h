// The units esp writes stopping powers and ranges in: the core's, which the
// Python module shares (core/Units.h).
#pragma once

#include "core/Units.h"
