#include "ui/CurrencyText.h"

// The label is a template over its value type; this file keeps the header/source pair.
