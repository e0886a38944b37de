// Sets the makers of the application object's parts that live above it (the
// table builder and the production test). The program calls it before it makes
// the application object; so does the test kit.
#pragma once

namespace AppParts {
void Install();
}
