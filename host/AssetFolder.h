#pragma once
// Where the game's generated art lives: the folder that holds the art sets ("hd", and any
// further set the build made beside it). The engine's resource root is set to this folder; the
// game picks its set inside it.
//
// The program never needs its source tree. Without a folder named on the command line or in
// the environment it looks beside its own file, so the same binary runs from the build tree
// (build/host/pastelia, assets in build/hd) and from where it is installed (/usr/games/pastelia,
// assets in /usr/share/games/pastelia/hd; any install prefix works the same way).

#include <string>
#include <vector>

namespace host {

struct AssetSearch {
    std::string assetsOption;  // --assets DIR: a folder that holds the sets
    std::string hdOption;      // --hd-dir DIR: one set's folder itself
    std::string environment;   // $PASTELIA_HD_DIR: one set's folder itself
    std::string programFile;   // the running program's own path ("" = unknown)
};

class AssetFolder {
public:
    // The folder holding the sets, relative to a program's folder, once installed and in the
    // build tree, in the order they are tried.
    static const std::vector<std::string>& besideProgram();

    // The folders that may hold the sets, in the order they are tried. A folder named on the
    // command line or in the environment is the only candidate.
    static std::vector<std::string> candidates(const AssetSearch& search);

    // The first candidate that holds an "hd" folder; when none does, the first candidate (or
    // "" without any), so the caller can say where it looked.
    static std::string choose(const AssetSearch& search);

    // True when `folder` holds the base set "hd".
    static bool holdsSets(const std::string& folder);

    // The running program's file, from /proc/self/exe; "" when the system does not say.
    static std::string runningProgram();
};

}  // namespace host
