#include "ui/ISwitchAnimator.h"

// An interface only; this file keeps the header/source pair.
