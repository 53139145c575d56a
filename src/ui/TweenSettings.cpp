#include "ui/TweenSettings.h"

// The settings are constants of the header; this file keeps the header/source pair.
