#include "ui/ImageColorTween.h"

// Data only; this file keeps the header/source pair.
