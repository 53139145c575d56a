#include "ui/ComponentPropertyValueSwitch.h"

// The switch adds nothing to the base rule; this file keeps the header/source pair.
