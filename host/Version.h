#pragma once

namespace host {

// The program's version, as `--version` prints it.
const char* versionString();

}  // namespace host
