#pragma once
// Chooses what the host runs: the game, or the host's demo scene with --demo.

#include <memory>

#include "host/Application.h"
#include "host/Options.h"

namespace host {

class ApplicationFactory {
public:
    static std::unique_ptr<Application> create(const Options& options);
};

}  // namespace host
