// Where the program finds its art: beside itself once installed or in the build tree, or where
// the command line or the environment says; never in a fixed path of the machine that built it.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/AssetFolder.h"

namespace {

namespace fs = std::filesystem;
using host::AssetFolder;
using host::AssetSearch;

// A folder with an installed layout (usr/games, usr/share/games/pastelia/hd), a build tree
// (build/host, build/hd beside build/hd2x) and a program with no art anywhere near it.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, and the finished name
        // is read back from it. If it fails, the assertion leaves SetUp before myRoot is set and
        // GoogleTest skips the test body.
        std::string pattern = (fs::temp_directory_path() / "pastelia-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        myRoot = pattern;
        for (const char* folder : {"usr/games", "usr/share/games/pastelia/hd", "build/host",
                                   "build/hd", "build/hd2x", "elsewhere/bin", "only2x/hd2x"}) {
            fs::create_directories(myRoot / folder);
        }
        for (const char* program : {"usr/games/pastelia", "build/host/pastelia",
                                    "elsewhere/bin/pastelia"}) {
            std::ofstream(myRoot / program) << "#!\n";
        }
    }
    void TearDown() override {
        // The overload with an error code reports a file system failure there instead of throwing,
        // so a failed cleanup does not fail the test.
        std::error_code ec;
        fs::remove_all(myRoot, ec);
    }
    std::string path(const std::string& relative) const { return (myRoot / relative).string(); }
    // Sets the program path alone and leaves the options and the environment field at their
    // defaults, so the position of the program decides the result.
    AssetSearch fromProgram(const std::string& relative) const {
        AssetSearch search;
        search.programFile = path(relative);
        return search;
    }

    fs::path myRoot;
};

// The answer is the folder that contains hd, not hd itself. From usr/games one step up leads to
// share/games/pastelia, and from build/host one step up is build, which holds hd directly.
TEST_F(AssetFolderTest, FindsTheSetsBesideTheInstalledProgramAndInTheBuildTree) {
    EXPECT_EQ(AssetFolder::choose(fromProgram("usr/games/pastelia")),
              path("usr/share/games/pastelia"));
    EXPECT_EQ(AssetFolder::choose(fromProgram("build/host/pastelia")), path("build"));
}

TEST_F(AssetFolderTest, AProgramWithoutArtNearItNamesWhereItLookedFirst) {
    const AssetSearch search = fromProgram("elsewhere/bin/pastelia");
    // When no candidate holds art, choose still returns the first one, so a result that is not
    // empty proves nothing; holdsSets has to be asked.
    const std::string chosen = AssetFolder::choose(search);
    EXPECT_EQ(chosen, path("elsewhere/share/games/pastelia"));
    EXPECT_FALSE(AssetFolder::holdsSets(chosen));
    EXPECT_EQ(AssetFolder::candidates(search).size(), AssetFolder::besideProgram().size());
    EXPECT_EQ(AssetFolder::choose(AssetSearch()), "") << "no program path, nothing named";
}

// An explicit setting replaces the search instead of joining it: the program sits beside an
// installed copy, yet the list has one entry. This holds even for only2x, which lacks the base
// set, so a mistaken path is not hidden by a fallback.
TEST_F(AssetFolderTest, AFolderNamedOnTheCommandLineOrInTheEnvironmentIsTheOnlyCandidate) {
    struct Case {
        const char* label;
        AssetSearch search;
        std::string expected;
    };
    AssetSearch assets = fromProgram("usr/games/pastelia");
    assets.assetsOption = path("build") + "/";
    AssetSearch hdWithSlash = fromProgram("usr/games/pastelia");
    // The slash has to go before the parent is taken: in std::filesystem the parent_path of
    // build/hd/ is build/hd, not build.
    hdWithSlash.hdOption = path("build/hd") + "/";
    AssetSearch environment = fromProgram("usr/games/pastelia");
    environment.environment = path("build/hd");
    // Starts from the environment case, so both settings are present and point to different
    // folders.
    AssetSearch optionOverEnvironment = environment;
    optionOverEnvironment.hdOption = path("usr/share/games/pastelia/hd");
    AssetSearch assetsWithoutArt = fromProgram("usr/games/pastelia");
    assetsWithoutArt.assetsOption = path("only2x");
    const Case cases[] = {
        {"--assets wins over the installed copy", assets, path("build")},
        {"--hd-dir names its parent", hdWithSlash, path("build")},
        {"$PASTELIA_HD_DIR names its parent", environment, path("build")},
        {"--hd-dir wins over the environment", optionOverEnvironment,
         path("usr/share/games/pastelia")},
        {"--assets without hd is still what was asked for", assetsWithoutArt, path("only2x")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetFolder::candidates(c.search), std::vector<std::string>{c.expected})
            << c.label;
        EXPECT_EQ(AssetFolder::choose(c.search), c.expected) << c.label;
    }
}

TEST_F(AssetFolderTest, AFolderHoldsSetsOnlyWithTheBaseSet) {
    EXPECT_TRUE(AssetFolder::holdsSets(path("build")));
    EXPECT_FALSE(AssetFolder::holdsSets(path("only2x"))) << "a 2x set alone is not enough";
    EXPECT_FALSE(AssetFolder::holdsSets(path("missing")));
    EXPECT_FALSE(AssetFolder::holdsSets(""));
}

TEST(AssetFolderProgram, IsTheRunningExecutable) {
    const std::string self = AssetFolder::runningProgram();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(fs::path(self).is_absolute());
    // Compares the files and not the path texts, so a symbolic link on the way does no harm. /proc
    // ties this test to Linux.
    EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe"));
}

}  // namespace
