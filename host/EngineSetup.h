#pragma once
// Prepares the engine's process-wide services from the command line, before the application
// launches: where assets and saves live, which clock and random numbers the game sees, and the
// settings store.

#include <string>

#include "host/Options.h"

namespace host {

class EngineSetup {
public:
    // The folder that holds the art sets: --assets, else the parent of --hd-dir or of
    // $PASTELIA_HD_DIR, else the installed copy or the build tree beside the program.
    static std::string assetFolder(const Options& options);
    // Points the engine at assets (hd/, and hd2x/ beside it when it is there) and the data
    // folder, picks the clock (virtual when headless or with --clock) and seeds the random
    // numbers. Returns false with a one-line `error`
    // when the data folder cannot be used or --assets names a folder without art. The store
    // stays closed: the caller first takes the folder's lock (DataFolderLock), then calls
    // openStore().
    static bool apply(const Options& options, std::string& error);
    // Opens the settings store in the data folder.
    static void openStore();
    // Opens it for reading only (an export): nothing in the folder changes.
    static void openStoreForReading();

    // The game's log in the data folder (capped, with one older file beside it).
    static constexpr const char* LOG_FILE_NAME = "pastelia.log";
};

}  // namespace host
