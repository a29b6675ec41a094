/*
 * Turns the parsed command-line options into the state of the engine's shared services: where
 * assets are read and saves written, the clock, the random seed and the ad placeholders. The art
 * folder is settled first and the data folder second; a failure of either returns before the
 * clock, seed or ad setting is touched. The store functions read the writable path back from
 * FileUtils, so they must run after apply() to follow --data-dir.
 */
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
#include "host/AssetFolder.h"

namespace host {

namespace fs = std::filesystem;

std::string EngineSetup::assetFolder(const Options& options) {
    AssetSearch search;
    search.assetsOption = options.assetsDir;
    search.hdOption = options.hdDir;
    const char* fromEnvironment = std::getenv("PASTELIA_HD_DIR");
    // getenv gives null for an unset variable, and a std::string must not be assigned from null.
    if (fromEnvironment != nullptr) {
        search.environment = fromEnvironment;
    }
    search.programFile = AssetFolder::runningProgram();
    return AssetFolder::choose(search);
}

bool EngineSetup::apply(const Options& options, std::string& error) {
    std::error_code ec;
    engine::FileUtils& files = engine::FileUtils::getInstance();

    // The game adds the search path of its art set itself, so the root is the folder of sets.
    const std::string sets = assetFolder(options);
    // Missing art stops the start when --assets named the folder; otherwise it is logged and the
    // setup goes on.
    if (!AssetFolder::holdsSets(sets)) {
        if (!options.assetsDir.empty()) {
            error = "--assets: " + sets + " holds no hd folder";
            return false;
        }
        engine::Log::info("assets: no hd folder in %s; images, fonts and sounds will be missing",
                          sets.empty() ? "(unknown)" : sets.c_str());
    } else if (!options.hdDir.empty() &&
               (fs::path(options.hdDir) / "").parent_path().filename() != "hd") {
        // The empty component added before parent_path() drops a trailing slash, so /art/hd and
        // /art/hd/ both compare as hd.
        engine::Log::info("assets: %s is not named hd; the game looks for an hd folder beside it",
                          options.hdDir.c_str());
    }
    files.setResourceRoot(sets);
    // The images at twice the size live beside hd/ wherever it was found; large windows use
    // them (without the folder every screen uses hd/).
    const fs::path hd2x = fs::path(sets) / "hd2x";
    // With `sets` empty, hd2x would be a relative path, looked up in the working directory.
    if (!sets.empty() && fs::is_directory(hd2x, ec)) {
        engine::ImageSets::setScaledSet((fs::path(sets) / "hd").string(), hd2x.string(), 2.0f);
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
        // Headless runs use the virtual clock even without --clock; it then starts at the present
        // wall time.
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
