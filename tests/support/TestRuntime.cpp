#include "tests/support/TestRuntime.h"
