#pragma once
// Runs the build's art generator on a description of a test's own, for tests of what the
// generator draws and of when it refuses to build; and reads back the pictures it wrote.

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/TempFolder.h"

extern char** environ;

namespace generatorrun {

struct Result {
    int myStatus = -1;     // exit status; -1 when it could not run or did not exit
    std::string myOutput;  // everything it printed
};

inline std::string generatorPath() {
    return std::string(PASTELIA_BINARY_DIR) + "/tools/assetgen/assetgen";
}

inline std::string fixtureArt(const std::string& name) {
    return std::string(PASTELIA_SOURCE_DIR) + "/tests/assets/data/" + name;
}

// Runs the generator with `arguments`; its output goes to a file in `folder`.
inline Result run(const TempFolder& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), generatorPath());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const std::string log = folder.file("generator.log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Result result;
    int status = 0;
    if (error == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.myStatus = WEXITSTATUS(status);
    }
    result.myOutput = readBytes(log);
    return result;
}

// Straight (not premultiplied) RGBA pixels of a picture file.
struct Picture {
    int myWidth = 0;
    int myHeight = 0;
    std::vector<uint8_t> myRgba;

    uint8_t alpha(int x, int y) const {
        return myRgba[(static_cast<size_t>(y) * static_cast<size_t>(myWidth) +
                       static_cast<size_t>(x)) *
                          4 +
                      3];
    }
};

inline bool load(const std::string& path, Picture& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return false;
    }
    out.myWidth = rgba->w;
    out.myHeight = rgba->h;
    out.myRgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4, out.myRgba.begin() + static_cast<long>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace generatorrun
