// The whole program, headless: the splash shows for three seconds, then the next scene.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "FrameTestSupport.h"

namespace {

// Hands the script to the program as a file and returns what it printed to standard output, one
// element per line without the line break. Error output is discarded. A failed popen gives an
// empty list, which the caller's count of dumps then reports.
std::vector<std::string> runScript(const std::string& folder, const std::string& script) {
    const std::string scriptFile = folder + "/start.script";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(scriptFile) << script;
    const std::string command = std::string("'") + PASTELIA_BINARY_DIR +
                                "/host/pastelia' --headless --lang ja --script '" + scriptFile +
                                "' --data-dir '" + folder + "/data' 2>/dev/null";
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return lines;
    }
    std::string line;
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        // A line longer than the buffer arrives in several pieces, so pieces are joined until one
        // ends in a line break.
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    ::pclose(pipe);
    return lines;
}

bool isPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, sizeof magic);
    // A file shorter than eight bytes sets the stream's fail state, so it is refused before the
    // signature is compared.
    return in && std::string(magic, 8) == std::string("\x89PNG\r\n\x1a\n", 8);
}

TEST(HeadlessStartTest, TheSplashShowsForThreeSecondsThenTheGameStarts) {
    const std::string folder = makeTemporaryFolder();
    ASSERT_FALSE(folder.empty());
    // The dumps fall at about 1 and 1 + 3 = 4 seconds, one on each side of the three-second
    // splash.
    const std::vector<std::string> dumps =
        runScript(folder, "wait 1\nshot " + folder + "/at1.png\ndump\nwait 3\nshot " + folder +
                              "/at4.png\ndump\nquit\n");
    std::vector<std::string> trees;
    for (const std::string& line : dumps) {
        // Searching backwards from position 0 can match only at the start, so other printed lines
        // are not counted as dumps.
        if (line.rfind("{", 0) == 0) {
            trees.push_back(line);
        }
    }
    ASSERT_EQ(trees.size(), 2u) << "pastelia printed " << dumps.size() << " lines";
    EXPECT_NE(trees[0].find("\"splash.png\""), std::string::npos);
    EXPECT_EQ(trees[1].find("\"splash.png\""), std::string::npos);
    // The next scene (the placeholder, or the main scene once there is one) shows images.
    EXPECT_NE(trees[1].find("\"image\":\""), std::string::npos);
    EXPECT_TRUE(isPng(folder + "/at1.png"));
    EXPECT_TRUE(isPng(folder + "/at4.png"));
    removeFolder(folder);
}

}  // namespace
