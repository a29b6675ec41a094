#include "host/ApplicationFactory.h"

#include "engine/base/Log.h"
#include "host/demo/DemoApplication.h"

// The game's application delegate joins the build when its header exists; until then the
// host runs its demo.
#if __has_include("frame/GameApplication.h")
#include "frame/GameApplication.h"
#include "host/GameApplicationAdapter.h"
#define PASTELIA_HAS_GAME_APPLICATION 1
#else
#define PASTELIA_HAS_GAME_APPLICATION 0
#endif

namespace host {

std::unique_ptr<Application> ApplicationFactory::create(const Options& options) {
#if PASTELIA_HAS_GAME_APPLICATION
    if (!options.demo) {
        return std::make_unique<GameApplicationAdapter<GameApplication>>();
    }
#else
    if (!options.demo) {
        engine::Log::info("host: this build has no game yet; showing the demo scene");
    }
#endif
    return std::make_unique<DemoApplication>(options.tablet);
}

}  // namespace host
