// The log file: capped, one older file kept, never written through a symlink.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "services/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The log's settings are static and would outlast a test, so TearDown changes them while myFolder
// still exists.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::setEchoToStderr(false); }
    void TearDown() override {
        engine::Log::setFile("", 0);
        engine::Log::setEchoToStderr(true);
    }
    TempFolder myFolder;
};

TEST_F(LogFileTest, AGameThatLogsForeverKeepsTwoCappedFilesWithTheNewestLines) {
    const std::string path = myFolder.file("game.log");
    constexpr size_t kCap = 4096;
    ASSERT_TRUE(engine::Log::setFile(path, kCap));
    // At about 45 bytes a line this writes some 90000 bytes, over twenty times the cap, so the
    // file is rotated many times.
    for (int n = 0; n < 2000; ++n) {
        engine::Log::info("line %04d of a game that never stops talking", n);
    }
    EXPECT_LE(fs::file_size(path), kCap);
    ASSERT_TRUE(fs::exists(path + ".1"));
    EXPECT_LE(fs::file_size(path + ".1"), kCap);
    EXPECT_FALSE(fs::exists(path + ".2"));
    const std::string newest = readBytes(path);
    EXPECT_NE(newest.find("line 1999 of"), std::string::npos);
    // The older file holds the lines just before the newest file's first one.
    const std::string older = readBytes(path + ".1");
    const std::string first = newest.substr(0, newest.find('\n'));
    const int firstNumber = std::stoi(first.substr(5, 4));
    char before[32];
    std::snprintf(before, sizeof before, "line %04d", firstNumber - 1);
    EXPECT_NE(older.find(before), std::string::npos);
}

TEST_F(LogFileTest, ARestartAppendsAndRotatesByTheFilesOwnSize) {
    const std::string path = myFolder.file("game.log");
    {
        std::ofstream(path) << std::string(3000, 'x') << "\n";
    }
    ASSERT_TRUE(engine::Log::setFile(path, 4096));
    // The file already holds 3001 bytes, and this line adds 2001 with its line feed, 5002 in all
    // and over 4096, so the old content moves to ".1" first. Counting from zero at opening would
    // have let the line fit.
    engine::Log::write(std::string(2000, 'y'));
    EXPECT_EQ(readBytes(path), std::string(2000, 'y') + "\n");
    EXPECT_EQ(readBytes(path + ".1"), std::string(3000, 'x') + "\n");
}

TEST_F(LogFileTest, ASymlinkInPlaceOfTheFileIsNotFollowed) {
    const std::string outside = myFolder.file("outside.txt");
    {
        std::ofstream(outside) << "kept\n";
    }
    fs::create_symlink(outside, myFolder.file("game.log"));
    EXPECT_FALSE(engine::Log::setFile(myFolder.file("game.log"), 4096));
    // Written after the refusal to show that later lines do not reach the link's target either.
    engine::Log::write("a line");
    EXPECT_EQ(readBytes(outside), "kept\n");
    EXPECT_TRUE(engine::Log::recentContains("cannot write the log file"));
}

}  // namespace
