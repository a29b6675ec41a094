#include "host/EngineSetup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/ImageSets.h"
#include "engine/services/PluginManager.h"
#include "engine/services/UserDefault.h"

namespace host {

namespace fs = std::filesystem;

std::string EngineSetup::hdDirectory(const Options& options) {
    if (!options.hdDir.empty()) {
        return options.hdDir;
    }
    const char* fromEnvironment = std::getenv("PASTELIA_HD_DIR");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    // The build's own folder while developing; an installed program finds its copy.
    std::error_code ec;
    if (!fs::is_directory(PASTELIA_DEFAULT_HD_DIR, ec) &&
        fs::is_directory(PASTELIA_INSTALLED_HD_DIR, ec)) {
        return PASTELIA_INSTALLED_HD_DIR;
    }
    return PASTELIA_DEFAULT_HD_DIR;
}

bool EngineSetup::apply(const Options& options, std::string& error) {
    std::error_code ec;
    engine::FileUtils& files = engine::FileUtils::getInstance();

    // The game adds the search path "hd" itself, so the root is the folder that holds it.
    const fs::path hd = fs::absolute(hdDirectory(options), ec);
    if (ec || !fs::is_directory(hd)) {
        engine::Log::info("assets: no folder %s; images, fonts and sounds will be missing",
                          hd.string().c_str());
    } else if (hd.filename() != "hd") {
        engine::Log::info("assets: %s is not named hd; the game looks for an hd folder beside it",
                          hd.string().c_str());
    }
    files.setResourceRoot(hd.parent_path().string());
    // The images at twice the size live beside hd/ wherever it was found; large windows use
    // them (without the folder every screen uses hd/).
    const fs::path hd2x = hd.parent_path() / "hd2x";
    if (fs::is_directory(hd2x, ec)) {
        engine::ImageSets::setScaledSet(hd.string(), hd2x.string(), 2.0f);
    }

    if (!options.dataDir.empty()) {
        const fs::path data = fs::absolute(options.dataDir, ec);
        if (!ec) {
            fs::create_directories(data, ec);
        }
        if (ec || !fs::is_directory(data)) {
            error = "cannot use the data folder " + options.dataDir + ": " +
                    (ec ? ec.message() : std::string("not a folder"));
            return false;
        }
        files.setWritablePath(data.string());
    }

    if (options.isHeadless()) {
        engine::Clock::useVirtual(options.clockEpoch ? *options.clockEpoch
                                                     : engine::Clock::wallSeconds());
    } else if (options.clockEpoch) {
        engine::Clock::useVirtual(*options.clockEpoch);
    }
    if (options.seed) {
        engine::Random::seed(*options.seed);
    }

    engine::PluginManager::getInstance().setPlaceholdersEnabled(options.showAds);
    return true;
}

void EngineSetup::openStore() {
    engine::UserDefault::reopen(engine::FileUtils::getInstance().getWritablePath());
}

void EngineSetup::openStoreForReading() {
    engine::UserDefault::reopenForReading(engine::FileUtils::getInstance().getWritablePath());
}

}  // namespace host
