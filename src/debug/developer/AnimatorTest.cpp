#include "debug/developer/AnimatorTest.h"
