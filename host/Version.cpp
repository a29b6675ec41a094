/*
 * Returns the PASTELIA_VERSION macro, which the build has to define.
 */
#include "host/Version.h"

namespace host {

const char* versionString() {
    return PASTELIA_VERSION;
}

}  // namespace host
