// The built program, run the way a player's tools would run it: scripts, the control
// protocol, the command line and the orderly quit. Every run uses its own data folder.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/ChildProcess.h"

namespace {

using e2e::ChildProcess;
using e2e::TemporaryFolder;

// Runs the built executable as a child process and judges it from outside, by its exit status, its
// two output streams and the files it leaves in a temporary folder. Script tests write all
// commands to a file beforehand and look at the results after the exit, while ControlMode tests
// hold a conversation with a live child, one answer per command. Scenes come back as JSON dumps,
// which findTag searches so that taps can be aimed from a node's box. Children that share a data
// folder run one after another, each waited for before the next starts.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Fixes the clock and the seed so that a run does not depend on the time of day or on chance. The
// data folder hangs on the given temporary folder, so two calls with the same folder work on the
// same stored game. The caller's options go last and must choose the mode, such as --script or
// --control.
std::vector<std::string> headlessArgs(const TemporaryFolder& folder,
                                      std::vector<std::string> extra) {
    std::vector<std::string> args = {
        "--headless", "--data-dir", folder.file("data"), "--clock", "1700000000", "--seed", "7"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Width and height of a PNG from its header; false when the file is not a PNG.
bool pngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then the
    // width at offset 16 and the height at offset 20. A shorter file fails the read and counts as
    // no PNG.
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) {
        return false;
    }
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(SIGNATURE, SIGNATURE + 8, header)) {
        return false;
    }
    // PNG stores numbers with the highest byte first, whatever the machine's own order. A width of
    // 640 is stored as 0, 0, 2, 128 and comes back as 2 * 256 + 128.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return true;
}

// How many different colours a sample grid of the image shows (1 = a blank frame).
int distinctColours(const std::string& path) {
    // A file that cannot be loaded gives 0, so it fails a caller's lower bound just as a blank
    // frame does.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return 0;
    }
    // After the conversion each pixel is one 32-bit value, whatever format the file used, so whole
    // pixels can be compared as Uint32.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    // Every eighth pixel of every eighth row is enough to tell a picture from a blank: 640 x 1136
    // gives 80 x 142 = 11360 samples.
    for (int y = 0; y < image->h; y += 8) {
        // The pitch is a row's length in bytes and may include padding, so rows are stepped by
        // pitch / 4 pixels and not by the width.
        const auto* row = static_cast<const Uint32*>(image->pixels) + y * (image->pitch / 4);
        for (int x = 0; x < image->w; x += 8) {
            colours.insert(row[x]);
        }
    }
    SDL_FreeSurface(image);
    return static_cast<int>(colours.size());
}

// One screen to test: the options are added to the command line, and width and height are the
// pixels the saved frame must have.
struct ScreenCase {
    const char* label;
    std::vector<std::string> options;
    int width;
    int height;
};

// GoogleTest finds this by argument type and prints the label in failure messages in place of the
// struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.label;
}

class ScriptShot : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScriptShot, RunsTheScriptAndSavesAFrameOfTheScreenSize) {
    TemporaryFolder folder;
    // The second shot stands after quit on purpose: if its file appears, the script ran on past
    // the quit.
    folder.write("run.txt",
                 "# a small session\n"
                 "wait 0.5\n"
                 "tap 320 480\n"
                 "drag 100 200 300 400 0.25\n"
                 "clock +3600\n"
                 "shot " +
                     folder.file("frame.png") +
                     "\n"
                     "dump\n"
                     "quit\n"
                     "shot " +
                     folder.file("after-quit.png") + "\n");
    std::vector<std::string> extra = {"--demo", "--script", folder.file("run.txt")};
    extra.insert(extra.end(), GetParam().options.begin(), GetParam().options.end());
    ChildProcess child(e2e::pasteliaPath(), headlessArgs(folder, extra));
    ASSERT_TRUE(child.started());
    // The child must have ended before its picture and output are read, or either could be
    // incomplete.
    ASSERT_EQ(child.wait(), 0) << child.standardError();

    int width = 0;
    int height = 0;
    ASSERT_TRUE(pngSize(folder.file("frame.png"), width, height));
    EXPECT_EQ(width, GetParam().width);
    EXPECT_EQ(height, GetParam().height);
    // At least three colours are required, which rejects an unreadable file (0), a plain frame (1)
    // and a frame of two colours.
    EXPECT_GT(distinctColours(folder.file("frame.png")), 2) << "the frame is blank";
    EXPECT_FALSE(std::filesystem::exists(folder.file("after-quit.png")));

    // The only output is the dump: one JSON line with the scene at its root.
    const std::vector<std::string> lines = linesOf(child.standardOutput());
    // This has to be an ASSERT, since lines[0] is read right after it.
    ASSERT_EQ(lines.size(), 1u) << child.standardOutput();
    // With exceptions turned off, text that is not JSON gives a discarded value, which the next
    // check reports along with the line itself.
    const nlohmann::json dump = nlohmann::json::parse(lines[0], nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << lines[0];
    EXPECT_EQ(dump["kind"], "Scene");
    EXPECT_TRUE(dump["children"].is_array());
    EXPECT_FALSE(dump["children"].empty());
}

// The first case passes no size and so pins the default of 640 x 1136; the others must get exactly
// the size they ask for. Labels become part of the test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScriptShot,
    ::testing::Values(ScreenCase{"Default", {}, 640, 1136},
                      ScreenCase{"Phone3To2", {"--size", "640x960"}, 640, 960},
                      ScreenCase{"HiDpiPhone", {"--size", "1280x2272"}, 1280, 2272},
                      ScreenCase{"Tablet", {"--tablet", "--size", "1024x768"}, 1024, 768}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

// Runs without --demo, so the game itself is started. The trip to the background and back comes
// after the dump, and a failure there would show in the exit status.
TEST(GameRun, TheGameStartsHeadlessAndQuitsCleanly) {
    TemporaryFolder folder;
    folder.write("run.txt", "wait 4\nkey back\nwait 0.5\nshot " + folder.file("game.png") +
                                "\ndump\nbackground\nforeground\nwait 1\nquit\n");
    ChildProcess child(e2e::pasteliaPath(),
                       headlessArgs(folder, {"--script", folder.file("run.txt")}));
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.wait(), 0) << child.standardError();
    int width = 0;
    int height = 0;
    ASSERT_TRUE(pngSize(folder.file("game.png"), width, height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 1136);
    const std::vector<std::string> lines = linesOf(child.standardOutput());
    ASSERT_EQ(lines.size(), 1u) << child.standardOutput();
    EXPECT_EQ(nlohmann::json::parse(lines[0], nullptr, false)["kind"], "Scene");
    EXPECT_TRUE(std::filesystem::exists(folder.file("data/settings.sqlite")));
}

TEST(ScriptErrors, ABadLineIsReportedByNumberAndTheRunGoesOn) {
    TemporaryFolder folder;
    folder.write("run.txt",
                 "wait 0.1\n"
                 "\n"
                 "tap here\n"
                 "shot " +
                     folder.file("frame.png") +
                     "\n"
                     "fly 1 2\n"
                     "release 1 2\n"
                     "dump\n");
    ChildProcess child(e2e::pasteliaPath(),
                       headlessArgs(folder, {"--demo", "--script", folder.file("run.txt")}));
    ASSERT_TRUE(child.started());
    EXPECT_NE(child.wait(), 0);
    const std::vector<std::string> lines = linesOf(child.standardOutput());
    ASSERT_EQ(lines.size(), 4u) << child.standardOutput();
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the line begins with this text.
    EXPECT_EQ(lines[0].rfind("error: line 3: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("error: line 5: ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("error: line 6: ", 0), 0u) << lines[2];  // no finger down
    EXPECT_EQ(lines[3].rfind("{", 0), 0u) << lines[3];
    int width = 0;
    int height = 0;
    EXPECT_TRUE(pngSize(folder.file("frame.png"), width, height)) << "the run stopped early";
}

TEST(ScriptErrors, AMissingScriptFileFails) {
    TemporaryFolder folder;
    ChildProcess child(e2e::pasteliaPath(),
                       headlessArgs(folder, {"--demo", "--script", folder.file("none.txt")}));
    ASSERT_TRUE(child.started());
    // Status 1 marks a well-formed command line that failed when run; the CommandLine table
    // expects 2 for misuse of the options.
    EXPECT_EQ(child.wait(), 1);
    EXPECT_NE(child.standardError().find("none.txt"), std::string::npos);
}

class ControlMode : public ::testing::Test {
protected:
    // Needed before ask(). A second call launches the new process before the old ChildProcess is
    // destroyed, and both use the same data folder, so the test must wait for the first one to
    // exit beforehand.
    ChildProcess& start() {
        myChild = std::make_unique<ChildProcess>(e2e::pasteliaPath(),
                                                 headlessArgs(myFolder, {"--demo", "--control"}));
        return *myChild;
    }
    // Sends one line and returns the one line that answers it.
    std::string ask(const std::string& line) {
        // Commands and answers go in strict pairs: an answer left unread would be taken as the
        // reply to the next command.
        myChild->writeLine(line);
        std::string answer;
        // An ASSERT cannot be used in a function that returns a value, so after a failure here the
        // caller goes on with whatever text was read.
        EXPECT_TRUE(myChild->readLine(answer)) << "no answer to: " << line;
        return answer;
    }

    // Declared before the child so that it is destroyed after it, as members are destroyed in
    // reverse order.
    TemporaryFolder myFolder;
    std::unique_ptr<ChildProcess> myChild;
};

TEST_F(ControlMode, AnswersEveryLineWithExactlyOneLine) {
    ASSERT_TRUE(start().started());
    EXPECT_EQ(ask("wait 0.25"), "ok");
    // Blank lines and remarks do nothing but are still answered, so that a client can count on one
    // reply for each line sent.
    EXPECT_EQ(ask(""), "ok");
    EXPECT_EQ(ask("# a remark"), "ok");
    // The order matters from here to the release: the second press is an error only because the
    // first finger is still down, and that error must not lift it, or the move and release would
    // fail.
    EXPECT_EQ(ask("press 100 100"), "ok");
    EXPECT_EQ(ask("press 100 100"), "error: the finger is already down");
    EXPECT_EQ(ask("move 120 130"), "ok");
    EXPECT_EQ(ask("release 120 130"), "ok");
    EXPECT_EQ(ask("tap 1"), "error: expected 'tap X Y'");
    const std::string dump = ask("dump");
    EXPECT_FALSE(nlohmann::json::parse(dump, nullptr, false).is_discarded()) << dump;
    EXPECT_EQ(ask("shot " + myFolder.file("c.png")), "ok");
    EXPECT_EQ(ask("shot " + myFolder.file("c.gif")).rfind("error: ", 0), 0u);
    EXPECT_EQ(ask("background"), "ok");
    EXPECT_EQ(ask("background"), "error: already in the background");
    EXPECT_EQ(ask("foreground"), "ok");
    EXPECT_EQ(ask("quit"), "ok");
    EXPECT_EQ(myChild->wait(), 0) << myChild->standardError();
    // Every answer was already taken by ask(), so anything left here is a line that no command
    // accounts for.
    EXPECT_TRUE(myChild->standardOutput().empty()) << "extra output: " << myChild->standardOutput();
    EXPECT_TRUE(std::filesystem::exists(myFolder.file("c.png")));
}

// The node with `tag` anywhere under `node`, or null.
const nlohmann::json* findTag(const nlohmann::json& node, int tag) {
    // Searches depth first, a node before its children, so the first match in tree order wins. The
    // result points into the tree passed in and is valid only while that tree lives.
    const auto own = node.find("tag");
    if (own != node.end() && *own == tag) {
        return &node;
    }
    // Each node visited must have a "children" key, since reading a missing key from a const
    // object is not allowed.
    for (const nlohmann::json& child : node["children"]) {
        if (const nlohmann::json* found = findTag(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

// The demo's tags (host/demo/DemoScene.h).
constexpr int DEMO_BUTTON = 20;
constexpr int DEMO_COUNTER = 30;
// A button that the scene dump shows as disabled.
constexpr int DEMO_CLOSED_BUTTON = 40;

TEST_F(ControlMode, TapsReachTheSceneThroughRealDispatch) {
    ASSERT_TRUE(start().started());
    EXPECT_EQ(ask("wait 0.1"), "ok");
    // Kept in a named variable because the three pointers below point into it.
    const nlohmann::json before = nlohmann::json::parse(ask("dump"), nullptr, false);
    const nlohmann::json* button = findTag(before, DEMO_BUTTON);
    const nlohmann::json* closed = findTag(before, DEMO_CLOSED_BUTTON);
    const nlohmann::json* counter = findTag(before, DEMO_COUNTER);
    ASSERT_TRUE(button && closed && counter) << before.dump();
    EXPECT_EQ((*button)["enabled"], true);
    EXPECT_EQ((*closed)["enabled"], false);
    EXPECT_EQ((*counter)["kind"], "Label");
    EXPECT_EQ((*counter)["text"], "タップ 0 回");

    // The box is x, y, width and height. A box of 100, 200, 80, 40 gives the centre 140, 220.
    const auto& box = (*button)["box"];
    const double x = box[0].get<double>() + box[2].get<double>() / 2;
    const double y = box[1].get<double>() + box[3].get<double>() / 2;
    const std::string tap = "tap " + std::to_string(x) + " " + std::to_string(y);
    EXPECT_EQ(ask(tap), "ok");
    EXPECT_EQ(ask(tap), "ok");
    // A drag that leaves the button does not press it; a tap on the disabled one does nothing.
    EXPECT_EQ(ask("drag " + std::to_string(x) + " " + std::to_string(y) + " 5 5 0.2"), "ok");
    const auto& closedBox = (*closed)["box"];
    EXPECT_EQ(ask("tap " + std::to_string(closedBox[0].get<double>() + 10) + " " +
                  std::to_string(closedBox[1].get<double>() + 10)),
              "ok");
    // The first dump is a snapshot and does not change, so the counter has to be read from a new
    // one. Two taps must give exactly 2; a higher count would mean that the drag or the disabled
    // button also counted.
    const nlohmann::json after = nlohmann::json::parse(ask("dump"), nullptr, false);
    ASSERT_NE(findTag(after, DEMO_COUNTER), nullptr);
    EXPECT_EQ((*findTag(after, DEMO_COUNTER))["text"], "タップ 2 回");
    EXPECT_EQ(ask("quit"), "ok");
    EXPECT_EQ(myChild->wait(), 0);
}

// Two ways to end without a quit command: first the input closes, then a second run on the same
// data folder gets a signal. Both must give status 0, as an ordinary quit does.
TEST_F(ControlMode, EndOfInputAndSigtermQuitInOrder) {
    ASSERT_TRUE(start().started());
    EXPECT_EQ(ask("wait 0.1"), "ok");
    myChild->closeInput();
    EXPECT_EQ(myChild->wait(), 0) << myChild->standardError();
    EXPECT_TRUE(std::filesystem::exists(myFolder.file("data/settings.sqlite")));

    ASSERT_TRUE(start().started());
    EXPECT_EQ(ask("wait 0.1"), "ok");
    myChild->signal(SIGTERM);  // it is blocked reading its input
    EXPECT_EQ(myChild->wait(), 0) << myChild->standardError();
}

TEST(ScriptSignals, SigtermEndsALongWaitInOrder) {
    TemporaryFolder folder;
    std::string script;
    // About half a minute of frames in all, far longer than the test waits.
    for (int i = 0; i < 1000; ++i) {
        script += "wait 3600\n";
    }
    folder.write("run.txt", script + "shot " + folder.file("never.png") + "\n");
    ChildProcess child(e2e::pasteliaPath(),
                       headlessArgs(folder, {"--demo", "--script", folder.file("run.txt")}));
    ASSERT_TRUE(child.started());
    // Gives the child time to start and get into its script, so that the signal meets a running
    // wait and not the startup.
    SDL_Delay(1500);
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(20.0), 0) << child.standardError();
    // The shot is the script's last line, so a missing file shows that the signal cut the script
    // short and that it did not simply run to its end.
    EXPECT_FALSE(std::filesystem::exists(folder.file("never.png")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("data/settings.sqlite")));
}

TEST_F(ControlMode, AClientThatHangsUpLetsTheGameQuitInOrder) {
    ASSERT_TRUE(start().started());
    EXPECT_EQ(ask("wait 0.1"), "ok");
    // From here on ask() cannot be used, as no answer can be read. Status 0 below also shows that
    // the broken pipe did not kill the process.
    myChild->closeOutput();
    myChild->writeLine("wait 0.1");  // its answer cannot be written
    myChild->writeLine("wait 0.1");
    EXPECT_EQ(myChild->wait(), 0) << myChild->standardError();
    EXPECT_TRUE(std::filesystem::exists(myFolder.file("data/settings.sqlite")));
}

// One command line with the exit status and a piece of text expected on each stream. An empty
// piece is found in any output and so checks nothing.
struct CommandLineCase {
    const char* label;
    std::vector<std::string> args;
    int status;
    const char* stdoutFragment;
    const char* stderrFragment;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.label;
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ExitsWithTheRightStatusAndText) {
    ChildProcess child(e2e::pasteliaPath(), GetParam().args);
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.wait(), GetParam().status) << child.standardError();
    EXPECT_NE(child.standardOutput().find(GetParam().stdoutFragment), std::string::npos)
        << child.standardOutput();
    EXPECT_NE(child.standardError().find(GetParam().stderrFragment), std::string::npos)
        << child.standardError();
}

// Requests for information exit with 0 and misuse exits with 2. The version is matched only up to
// "0." so that the test holds for every 0.x version.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        CommandLineCase{"Help", {"--help"}, 0, "--headless --script FILE", ""},
        CommandLineCase{"Version", {"--version"}, 0, "pastelia 0.", ""},
        CommandLineCase{"UnknownOption", {"--bogus"}, 2, "", "unknown option '--bogus'"},
        CommandLineCase{"BadSize", {"--headless", "--control", "--size", "0x0"}, 2, "", "--size"},
        CommandLineCase{"HeadlessWithoutMode", {"--headless"}, 2, "", "--headless needs"}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

// A game played for a while, exported, imported into a fresh data folder: the second export
// must hold the same settings. A file that is not a saved game is refused and changes nothing.
TEST(SaveTransfer, ExportAndImportMoveAGameAndRefuseGarbage) {
    // Each step works on what the previous one left on disk, so each child is waited for before
    // the next starts: play fills "data", the export writes save.json, and the import fills
    // "moved", which is then exported twice for comparison.
    TemporaryFolder folder;
    folder.write("play.txt", "wait 4\nclock +600\nwait 1\nquit\n");
    ChildProcess play(e2e::pasteliaPath(),
                      headlessArgs(folder, {"--script", folder.file("play.txt")}));
    ASSERT_EQ(play.wait(), 0) << play.standardError();

    ChildProcess out(e2e::pasteliaPath(), {"--data-dir", folder.file("data"), "--export-save",
                                           folder.file("save.json")});
    ASSERT_EQ(out.wait(), 0) << out.standardError();
    std::ifstream saved(folder.file("save.json"));
    const nlohmann::json first = nlohmann::json::parse(saved, nullptr, false);
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["format"], "pastelia-save");
    EXPECT_FALSE(first["entries"].empty()) << "the game saved nothing to move";

    ChildProcess in(e2e::pasteliaPath(), {"--data-dir", folder.file("moved"), "--import-save",
                                          folder.file("save.json")});
    ASSERT_EQ(in.wait(), 0) << in.standardError();
    ChildProcess again(e2e::pasteliaPath(), {"--data-dir", folder.file("moved"), "--export-save",
                                             folder.file("again.json")});
    ASSERT_EQ(again.wait(), 0) << again.standardError();
    std::ifstream reread(folder.file("again.json"));
    const nlohmann::json second = nlohmann::json::parse(reread, nullptr, false);
    // Only the entries are compared, so other fields of the file may differ between the two
    // exports.
    EXPECT_EQ(second["entries"], first["entries"]);

    // This is valid JSON with the wrong format name, so the refusal must come from checking the
    // content and not from a parse error.
    folder.write("garbage.json", "{\"format\": \"something else\"}");
    ChildProcess refused(e2e::pasteliaPath(), {"--data-dir", folder.file("moved"), "--import-save",
                                               folder.file("garbage.json")});
    EXPECT_EQ(refused.wait(), 1);
    EXPECT_NE(refused.standardError().find("refused"), std::string::npos)
        << refused.standardError();
    // Exports the same folder once more after the refused import; entries equal to the first
    // export show that nothing was altered.
    ChildProcess unchanged(e2e::pasteliaPath(), {"--data-dir", folder.file("moved"),
                                                 "--export-save", folder.file("third.json")});
    ASSERT_EQ(unchanged.wait(), 0);
    std::ifstream third(folder.file("third.json"));
    EXPECT_EQ(nlohmann::json::parse(third, nullptr, false)["entries"], first["entries"]);
}

TEST(WindowMode, WithoutADisplayItSaysSoInOneLine) {
    TemporaryFolder folder;
    // The third argument sets environment variables for the child, here those SDL uses to choose
    // and reach a display, so the outcome does not depend on the desktop the test runs on.
    ChildProcess child(e2e::pasteliaPath(), {"--demo", "--data-dir", folder.file("data")},
                       {{"SDL_VIDEODRIVER", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.wait(), 1);
    const std::vector<std::string> lines = linesOf(child.standardError());
    ASSERT_EQ(lines.size(), 1u) << child.standardError();
    EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
    // The message must also name the option that works without a display.
    EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
}

TEST(WindowMode, SigtermQuitsAfterTheBackgroundEvent) {
    TemporaryFolder folder;
    // Runs in window mode with no change to the environment, so a video driver that SDL can use
    // must be available there; without one the program exits with 1, as in the test above.
    ChildProcess child(e2e::pasteliaPath(), {"--demo", "--data-dir", folder.file("data")});
    ASSERT_TRUE(child.started());
    SDL_Delay(1500);
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0) << child.standardError();
    EXPECT_TRUE(std::filesystem::exists(folder.file("data/settings.sqlite")));
}

}  // namespace
