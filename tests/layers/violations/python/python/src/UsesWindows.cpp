// A window header in the Python module.
#include "toolkit/Fonts.h"
