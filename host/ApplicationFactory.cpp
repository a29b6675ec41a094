/*
 * Returns a new application that the caller owns: the demo scene if the options ask for it,
 * otherwise the game wrapped in its adapter.
 */
#include "host/ApplicationFactory.h"

#include "frame/GameApplication.h"
#include "host/GameApplicationAdapter.h"
#include "host/demo/DemoApplication.h"

namespace host {

std::unique_ptr<Application> ApplicationFactory::create(const Options& options) {
    if (options.demo) {
        return std::make_unique<DemoApplication>(options.tablet);
    }
    return std::make_unique<GameApplicationAdapter<GameApplication>>();
}

}  // namespace host
