// Shares go into the data folder's "shares" folder and nowhere else.
#include "host/ShareWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "services/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs host::ShareWriter::write against real files in a temporary folder. The fixture lays out a
// data folder, a neighbour folder that must stay untouched and a source image; the tests then vary
// what already stands at data/shares or at the file's own name, and which name is asked for. A
// success is judged by the bytes found in data/shares, a refusal by the false result and by
// nothing having appeared elsewhere.
class ShareWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        // The refusal test searches the recent lines, so one left by an earlier test would let it
        // pass wrongly.
        engine::Log::clearRecent();
        fs::create_directory(data());
        fs::create_directory(outside());
        std::ofstream(source(), std::ios::binary) << "PNG bytes";
    }
    void TearDown() override { engine::Log::setEchoToStderr(true); }
    std::string data() const { return myFolder.file("data"); }
    std::string outside() const { return myFolder.file("outside"); }
    std::string source() const { return myFolder.file("shot.png"); }
    // Every name in `folder`.
    static size_t countIn(const std::string& folder) {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            (void)entry;
            ++count;
        }
        return count;
    }

    TempFolder myFolder;
};

TEST_F(ShareWriterTest, WritesTheImageIntoSharesAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(host::ShareWriter::write(data(), "shot.png", source()));
    EXPECT_EQ(readBytes(data() + "/shares/shot.png"), "PNG bytes");
    // The second write meets an existing shot.png: its bytes must be replaced, and the count of
    // one below covers what both writes left behind.
    std::ofstream(source(), std::ios::binary) << "newer";
    ASSERT_TRUE(host::ShareWriter::write(data(), "shot.png", source()));
    EXPECT_EQ(readBytes(data() + "/shares/shot.png"), "newer");
    EXPECT_EQ(countIn(data() + "/shares"), 1u);
}

struct RefusedShares {
    const char* name;
    // Puts the obstacle at `shares`, which must not exist yet. The lambdas capture nothing, so
    // they convert to this plain pointer.
    void (*make)(const std::string& shares, const std::string& outside);
};

const RefusedShares kRefused[] = {
    {"SymlinkToAFolderOutside",
     [](const std::string& shares, const std::string& outside) {
         fs::create_directory_symlink(outside, shares);
     }},
    {"DanglingSymlink",
     [](const std::string& shares, const std::string& outside) {
         // The link's target is not created, so a writer that made missing folders through the
         // link would be caught by outside/missing existing afterwards.
         fs::create_directory_symlink(outside + "/missing", shares);
     }},
    {"AFile", [](const std::string& shares, const std::string&) { std::ofstream(shares) << "x"; }},
};

class RefusedSharesTest : public ShareWriterTest,
                          public ::testing::WithParamInterface<RefusedShares> {};

TEST_P(RefusedSharesTest, NothingIsWrittenAndTheRefusalIsLogged) {
    GetParam().make(data() + "/shares", outside());
    EXPECT_FALSE(host::ShareWriter::write(data(), "shot.png", source()));
    EXPECT_EQ(countIn(outside()), 0u);
    EXPECT_FALSE(fs::exists(outside() + "/missing"));
    EXPECT_TRUE(engine::Log::recentContains("share: refused")) << "said in the log";
}

INSTANTIATE_TEST_SUITE_P(Shares, RefusedSharesTest, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedShares>& param) {
                             return std::string(param.param.name);
                         });

// A symlink at the file's own name is replaced by the file, never written through.
TEST_F(ShareWriterTest, ASymlinkedTargetIsReplacedNotFollowed) {
    // A real folder, so that the only link on the way is the one at the file's name.
    fs::create_directory(data() + "/shares");
    std::ofstream(outside() + "/victim.txt") << "keep me";
    fs::create_symlink(outside() + "/victim.txt", data() + "/shares/shot.png");
    ASSERT_TRUE(host::ShareWriter::write(data(), "shot.png", source()));
    EXPECT_EQ(readBytes(outside() + "/victim.txt"), "keep me");
    EXPECT_FALSE(fs::is_symlink(data() + "/shares/shot.png"));
    EXPECT_EQ(readBytes(data() + "/shares/shot.png"), "PNG bytes");
}

TEST_F(ShareWriterTest, NamesThatLeaveTheFolderAreRefused) {
    // From data/shares, "../escape.png" would resolve to data/escape.png, which is looked for
    // after the loop.
    for (const char* name : {"../escape.png", "", "..", "a/b.png"}) {
        EXPECT_FALSE(host::ShareWriter::write(data(), name, source())) << name;
    }
    EXPECT_FALSE(fs::exists(data() + "/escape.png"));
    EXPECT_EQ(countIn(outside()), 0u);
}

}  // namespace
