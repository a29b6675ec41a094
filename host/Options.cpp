/*
 * Turns the argument list into an Options value or a one-line error. parseOptions() walks the
 * arguments once, splits each into a name and perhaps a value, and hands it to applyValue() or
 * applyFlag(), which check it alone. Rules that involve several options wait until all arguments
 * are read: the tablet size is filled in, then resolveMode() rejects combinations that do not fit
 * and picks the run mode. The work stops at the first error, and `out` may then be partly filled.
 */
#include "host/Options.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace host {

namespace {

// Largest simulated screen side; beyond it an off-screen frame would not fit in memory sanely.
constexpr int MAX_SCREEN_SIDE = 8192;

// Accepts a decimal number only when it takes up the whole text: "12" passes, "12x" leaves `end`
// at the x and fails. Leading spaces and a sign are accepted, as strtoll does, so callers check
// the range themselves. `out` is left alone on failure.
bool parseInt64(const std::string& text, int64_t& out) {
    // With no digits strtoll leaves `end` at the start, which for an empty text is also its end,
    // so without this test "" would pass as 0.
    if (text.empty()) {
        return false;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

// Splits at the first x: "640x1136" gives 640 and 1136. "640" has no x, "640x" has an empty height
// and "1x2x3" leaves "2x3" as the height, so all three fail. Width and height are written only
// when both are good.
bool parseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int64_t w = 0;
    int64_t h = 0;
    if (!parseInt64(text.substr(0, x), w) || !parseInt64(text.substr(x + 1), h)) {
        return false;
    }
    // Tested while still 64 bits wide, so a huge number is refused instead of being cut down by
    // the casts below.
    if (w <= 0 || h <= 0 || w > MAX_SCREEN_SIDE || h > MAX_SCREEN_SIDE) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Language codes such as "ja", "zh_TW", "en_US.UTF-8": letters, digits, '_', '-', '.', '@'.
bool isLanguageCode(const std::string& text) {
    // Only the shape is checked, not whether the language exists, so "xx" passes. The limit is 32
    // characters.
    if (text.empty() || text.size() > 32) {
        return false;
    }
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '@';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Tells parseOptions() whether a name uses up a value. The list must match the branches of
// applyValue(): a name only listed here would be accepted and ignored, and a name only handled
// there would be reported as unknown.
bool takesValue(const std::string& name) {
    static const char* const WITH_VALUE[] = {
        "--script", "--lang",      "--edition",   "--data-dir",    "--assets",
        "--hd-dir", "--seed",      "--clock",     "--size",        "--login-url",
        "--export-save", "--import-save", "--renderer"};
    for (const char* n : WITH_VALUE) {
        if (name == n) {
            return true;
        }
    }
    return false;
}

// Checks and stores one value; a repeated option overwrites the earlier one. How options fit
// together is left to resolveMode().
bool applyValue(const std::string& name, const std::string& value, Options& out,
                std::string& error) {
    if (name == "--script") {
        // "--script=" arrives here as an empty value. It has to be refused, because resolveMode()
        // reads an empty scriptFile as no script at all; the save files below are refused for the
        // same reason.
        if (value.empty()) {
            error = "--script needs a file";
            return false;
        }
        out.scriptFile = value;
    } else if (name == "--lang") {
        if (!isLanguageCode(value)) {
            error = "--lang: '" + value + "' is not a language code (ja, zh_TW, zh_CN, en, ...)";
            return false;
        }
        out.language = value;
    } else if (name == "--edition") {
        // A closed list, unlike --lang: "en_US" is a valid language code but not an edition.
        if (value != "ja" && value != "zh_TW" && value != "zh_CN" && value != "en") {
            error = "--edition: '" + value + "' is not an edition (ja, zh_TW, zh_CN, en)";
            return false;
        }
        out.edition = value;
    } else if (name == "--data-dir") {
        if (value.empty()) {
            error = "--data-dir needs a folder";
            return false;
        }
        out.dataDir = value;
    } else if (name == "--assets") {
        if (value.empty()) {
            error = "--assets needs a folder";
            return false;
        }
        out.assetsDir = value;
    } else if (name == "--hd-dir") {
        if (value.empty()) {
            error = "--hd-dir needs a folder";
            return false;
        }
        out.hdDir = value;
    } else if (name == "--seed") {
        int64_t seed = 0;
        // The range is tested in 64 bits before the cast, so 4294967296 is an error and does not
        // wrap round to 0.
        if (!parseInt64(value, seed) || seed < 0 || seed > std::numeric_limits<uint32_t>::max()) {
            error = "--seed: '" + value + "' is not a number from 0 to 4294967295";
            return false;
        }
        out.seed = static_cast<uint32_t>(seed);
    } else if (name == "--clock") {
        int64_t epoch = 0;
        if (!parseInt64(value, epoch) || epoch < 0) {
            error = "--clock: '" + value + "' is not a time in seconds since 1970";
            return false;
        }
        out.clockEpoch = epoch;
    } else if (name == "--size") {
        if (!parseSize(value, out.width, out.height)) {
            error = "--size: '" + value + "' is not WIDTHxHEIGHT in pixels (for example 640x1136)";
            return false;
        }
    } else if (name == "--renderer") {
        if (!parseRendererPreference(value, out.renderer)) {
            error = "--renderer: '" + value + "' is not auto, software or accelerated";
            return false;
        }
    } else if (name == "--login-url") {
        // Unlike the file and folder options, this one may be empty, which the help text describes
        // as no login.
        out.loginUrl = value;
    } else if (name == "--export-save") {
        if (value.empty()) {
            error = "--export-save needs a file";
            return false;
        }
        out.exportSaveFile = value;
    } else if (name == "--import-save") {
        if (value.empty()) {
            error = "--import-save needs a file";
            return false;
        }
        out.importSaveFile = value;
    }
    return true;
}

// Returns false for a name it does not know, and the caller words the error. `headless` and
// `control` are kept apart from `out` because they become a run mode only together with the script
// option.
bool applyFlag(const std::string& name, Options& out, bool& headless, bool& control) {
    if (name == "--help" || name == "-h") {
        out.showHelp = true;
    } else if (name == "--version") {
        out.showVersion = true;
    } else if (name == "--headless") {
        headless = true;
    } else if (name == "--control") {
        control = true;
    } else if (name == "--demo") {
        out.demo = true;
    } else if (name == "--tablet") {
        out.tablet = true;
    } else if (name == "--fullscreen") {
        out.fullscreen = true;
    } else if (name == "--show-ads") {
        out.showAds = true;
    } else if (name == "--no-browser") {
        out.noBrowser = true;
    } else {
        return false;
    }
    return true;
}

// Runs after all arguments are read, so the order in which they were given makes no difference.
// The checks go from the mode options to the other pairs, and the first conflict found is the one
// reported.
bool resolveMode(bool headless, bool control, Options& out, std::string& error) {
    const bool script = !out.scriptFile.empty();
    if (script && control) {
        error = "--script and --control cannot be used together";
        return false;
    }
    if ((script || control) && !headless) {
        // The check above has ruled out both together, so the one that is not the script must be
        // --control.
        error = std::string(script ? "--script" : "--control") + " needs --headless";
        return false;
    }
    if (headless && !script && !control) {
        error = "--headless needs --script FILE or --control";
        return false;
    }
    if (!out.assetsDir.empty() && !out.hdDir.empty()) {
        error = "--assets and --hd-dir cannot be used together";
        return false;
    }
    if (!out.exportSaveFile.empty() && !out.importSaveFile.empty()) {
        error = "--export-save and --import-save cannot be used together";
        return false;
    }
    // The checks above leave three cases: a script file means Script, --control means Control, and
    // neither means Window, since --headless alone was refused.
    out.mode = script ? RunMode::Script : control ? RunMode::Control : RunMode::Window;
    if (headless && out.fullscreen) {
        error = "--fullscreen has no meaning with --headless";
        return false;
    }
    return true;
}

}  // namespace

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    // Starts from the defaults, so nothing the caller had in `out` survives.
    out = Options();
    bool headless = false;
    bool sizeGiven = false;
    bool control = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        // Optional, so that "--login-url=" (a value that is empty) differs from "--login-url" (a
        // value still to come in the next argument).
        std::optional<std::string> value;
        const size_t equals = name.find('=');
        // Splits at the first equals sign, so "--script=a=b.txt" gives the value "a=b.txt". The
        // value is cut out before the name is shortened, as both come from the same string.
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (takesValue(name)) {
            if (!value) {
                if (i + 1 >= args.size()) {
                    error = name + " needs a value";
                    return false;
                }
                // The next argument is taken as it stands, even if it looks like an option:
                // "--script --headless" names a file called "--headless". Moving `i` on keeps the
                // loop from reading it again.
                value = args[++i];
            }
            if (!applyValue(name, *value, out, error)) {
                return false;
            }
            sizeGiven = sizeGiven || name == "--size";
            continue;
        }
        // A flag with a value, such as "--demo=1", is refused rather than read as plain --demo.
        if (value) {
            error = name + " takes no value";
            return false;
        }
        if (!applyFlag(name, out, headless, control)) {
            error = "unknown option '" + name + "' (see --help)";
            return false;
        }
    }
    // Help and version skip the checks on combinations, so "--help --control" works without
    // --headless. An unknown option or a bad value is still an error, as the whole list has been
    // read by now.
    if (out.showHelp || out.showVersion) {
        return true;
    }
    out.sizeGiven = sizeGiven;
    // Decided after the loop, so an explicit --size wins whether it stands before or after
    // --tablet.
    if (out.tablet && !sizeGiven) {
        out.width = 1024;  // a tablet held sideways
        out.height = 768;
    }
    return resolveMode(headless, control, out, error);
}

// The option names, limits and default sizes are written out by hand here. A change to
// takesValue(), applyValue(), applyFlag() or the tablet size above needs the same change in this
// text.
std::string usageText() {
    return "Usage: pastelia [OPTIONS]\n"
           "Pastelia, a sweets-shop management game.\n"
           "\n"
           "Modes:\n"
           "  (none)                 open a window (mouse = finger, Escape = back: it\n"
           "                         closes the open panel, else asks whether to quit;\n"
           "                         Enter = a dialog's default button, 1 to 5 = the\n"
           "                         footer's screens, Alt+Enter or F11 = fullscreen,\n"
           "                         F12 = screenshot; the mouse wheel or touchpad\n"
           "                         scrolls the list under the pointer, sideways with\n"
           "                         Shift or a sideways wheel)\n"
           "  --headless --script FILE\n"
           "                         run the commands of FILE without a window, then exit\n"
           "  --headless --control   read commands from standard input, answer each with\n"
           "                         one line: ok, error: ..., or JSON\n"
           "  --export-save FILE     write the saved game as JSON and exit\n"
           "  --import-save FILE     replace the saved game with FILE (verified) and exit\n"
           "\n"
           "Options:\n"
           "  --lang CODE            the device's language: ja, zh_TW, zh_CN, en, ...\n"
           "                         (default: environment)\n"
           "  --edition CODE         the game's language: ja, zh_TW, zh_CN or en (default: the\n"
           "                         one chosen in the game, else by the device's language)\n"
           "  --data-dir DIR         folder of the saved game (default ~/.local/share/pastelia);\n"
           "                         one running game per folder: a second start on a folder\n"
           "                         in use exits with status 2 and changes nothing there;\n"
           "                         a saved game that cannot be opened or created there\n"
           "                         stops the start with status 3 (nothing is played)\n"
           "  --assets DIR           the folder that holds the art sets (hd/ and the\n"
           "                         others; default: beside the program, installed\n"
           "                         ../share/games/pastelia or the build tree's)\n"
           "  --hd-dir DIR           one art set's folder, hd itself\n"
           "                         (default: $PASTELIA_HD_DIR, then as --assets)\n"
           "  --seed N               seed of the random numbers\n"
           "  --clock EPOCH          start the clock at EPOCH seconds (a virtual clock)\n"
           "  --size WxH             screen size in pixels (default 640x1136;\n"
           "                         1024x768 with --tablet)\n"
           "  --tablet               tablet layout (fixed height)\n"
           "  --fullscreen           start in fullscreen\n"
           "  --renderer KIND        auto (default: software where OpenGL draws on the CPU),\n"
           "                         software or accelerated; wins over SDL_RENDER_DRIVER\n"
           "  --login-url URL        login server's base address, e.g. http://host:port or\n"
           "                         http://host/prefix (the login path is added), or the\n"
           "                         whole endpoint .../veska/post/post_android.php\n"
           "                         (default: the build's; empty: no login)\n"
           "  --show-ads             draw advertisement placeholders\n"
           "  --no-browser           log web addresses instead of opening them\n"
           "  --demo                 show the host's demo scene instead of the game\n"
           "  --help                 show this text\n"
           "  --version              show the version\n"
           "\n"
           "Commands (design points, y up): wait S, clock +S, tap X Y, press X Y, move X Y,\n"
           "release X Y, drag X1 Y1 X2 Y2 S, wheel X Y DX DY (wheel steps at X Y; DY > 0\n"
           "scrolls up, DX > 0 right), key back|escape|enter|1..5 (back: the device's back\n"
           "key; the others: the window's keys), text STRING, background, foreground,\n"
           "shot FILE, dump, frames, quit. Blank lines and lines starting with # are skipped.\n";
}

}  // namespace host
