// The logger-side template step of a configuration, for the window's code.
#pragma once

#include "documents/loggertemplate.h"
