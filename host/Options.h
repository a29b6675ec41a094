#pragma once
// The command line of `pastelia`: plain data, filled by `parseOptions`.
// The desktop platform reads the language, login, ads and browser fields from here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/RendererChoice.h"

namespace host {

enum class RunMode {
    Window,   // the default: an SDL window
    Script,   // --headless --script FILE
    Control,  // --headless --control
};

struct Options {
    bool showHelp = false;
    bool showVersion = false;
    RunMode mode = RunMode::Window;
    std::string scriptFile;
    bool demo = false;  // run the host's demo scene instead of the game

    std::string language;  // the device's; "" = from the environment
    std::string edition;   // the game's language; "" = the saved choice, else the device's
    std::string dataDir;   // "" = the XDG default
    std::string assetsDir;  // the folder holding the art sets; "" = found (see AssetFolder.h)
    std::string hdDir;      // one art set's folder ("hd"); "" = environment or found
    std::optional<uint32_t> seed;
    std::optional<int64_t> clockEpoch;  // start of the virtual clock, seconds since the epoch
    int width = 640;                    // screen pixels (window size or simulated screen)
    int height = 1136;
    bool tablet = false;
    bool fullscreen = false;
    bool sizeGiven = false;  // --size was on the command line (it wins over the saved window)
    std::optional<std::string> loginUrl;  // unset = the build's setting
    bool showAds = false;
    bool noBrowser = false;
    RendererPreference renderer = RendererPreference::Auto;  // --renderer

    std::string exportSaveFile;
    std::string importSaveFile;

    bool isHeadless() const { return mode != RunMode::Window; }
};

// Parses the arguments after the program name. On failure returns false and sets `error`
// to one line naming the offending argument; `out` is then unspecified.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

// The text `--help` prints.
std::string usageText();

}  // namespace host
