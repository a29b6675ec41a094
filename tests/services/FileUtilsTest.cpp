/*
 * Checks file lookup, reading, the choice of writable folder and whole-file replacement, using
 * real files in a temporary folder. Lookup joins the resource root, a search path and the name;
 * the first existing file wins, and an empty string means none was found. FileUtils is a
 * singleton, so the fixture saves the root and search paths and puts them back. Changes to the
 * environment are undone by a scoped helper.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "services/TempFolder.h"

using engine::FileUtils;

namespace {

// Makes missing parent folders and replaces an existing file. The unnamed stream closes at the end
// of the statement, so the text can be read straight after.
void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the root is changed below, so TearDown can restore the earlier state.
        mySavedPaths = files().getSearchPaths();
        mySavedRoot = files().getResourceRoot();
        files().setResourceRoot(myRoot.path());
    }
    void TearDown() override {
        files().setSearchPaths(mySavedPaths);
        files().setResourceRoot(mySavedRoot);
        files().setWritablePath("");
    }
    static FileUtils& files() { return FileUtils::getInstance(); }

    TempFolder myRoot;
    std::vector<std::string> mySavedPaths;
    std::string mySavedRoot;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderBelowTheRoot) {
    writeFile(myRoot.file("hd/a.png"), "hd");
    writeFile(myRoot.file("extra/a.png"), "extra");
    writeFile(myRoot.file("extra/b.png"), "b");
    // a.png is in both folders and must come from hd, the first listed; b.png is only in extra, so
    // the search has to go on past hd.
    files().setSearchPaths({"hd", "extra"});

    EXPECT_EQ(files().fullPathForFilename("a.png"), myRoot.file("hd/a.png"));
    EXPECT_EQ(files().fullPathForFilename("b.png"), myRoot.file("extra/b.png"));
    EXPECT_EQ(files().getStringFromFile("a.png"), "hd");
    EXPECT_EQ(files().fullPathForFilename("missing.png"), "");
    EXPECT_FALSE(files().isFileExist("missing.png"));
    // A folder is not a file, even when it has the asked name.
    EXPECT_EQ(files().fullPathForFilename("extra"), "");
}

TEST_F(FileUtilsTest, AbsolutePathsResolveOnlyWhenTheFileExists) {
    writeFile(myRoot.file("abs.txt"), "x");
    // A full path comes back unchanged, without being joined to the root or a search path.
    EXPECT_EQ(files().fullPathForFilename(myRoot.file("abs.txt")), myRoot.file("abs.txt"));
    EXPECT_EQ(files().fullPathForFilename(myRoot.file("nope.txt")), "");
    // A missing file reads as empty data or text, so the result alone does not tell it from an
    // empty file.
    EXPECT_TRUE(files().getDataFromFile(myRoot.file("nope.txt")).empty());
    EXPECT_EQ(files().getStringFromFile(myRoot.file("nope.txt")), "");
}

TEST_F(FileUtilsTest, BinaryReadsKeepEveryByte) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string bytes("a\0b\xff\n\r", 6);
    writeFile(myRoot.file("bin.dat"), bytes);
    std::vector<unsigned char> data = files().getDataFromFile(myRoot.file("bin.dat"));
    ASSERT_EQ(data.size(), bytes.size());
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
}

namespace {

// Sets an environment variable for the life of the object, then restores what was there.
class ScopedEnvironment {
public:
    // A null value means the variable is to be unset. The name is kept as a pointer and used again
    // in the destructor, so it must outlive the object; the callers pass literals. The old value
    // is copied because a later setenv may invalidate what getenv returned.
    ScopedEnvironment(const char* name, const char* value) : myName(name) {
        const char* old = std::getenv(name);
        if (old)
            mySaved = old;
        // Tells a variable that was unset from one that was set but empty, so the destructor can
        // restore either.
        myHadValue = old != nullptr;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (myHadValue) {
            ::setenv(myName, mySaved.c_str(), 1);
        } else {
            ::unsetenv(myName);
        }
    }
    // A copy would restore the variable a second time, perhaps in the middle of another scope.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* myName;
    std::string mySaved;
    bool myHadValue = false;
};

}  // namespace

TEST_F(FileUtilsTest, WritablePathFollowsXdgThenHomeThenOverride) {
    // Lives to the end of the test, so the fallback cases below find it. setenv copies the value,
    // so the temporary string may go at once.
    ScopedEnvironment home("HOME", myRoot.file("home").c_str());
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", myRoot.file("xdg").c_str());
        // Asking for the path also creates the folder, and the result ends in a slash.
        EXPECT_EQ(files().getWritablePath(), myRoot.file("xdg/pastelia/"));
        EXPECT_TRUE(std::filesystem::is_directory(myRoot.file("xdg/pastelia")));
    }
    {
        // Unset for this block only, which leaves HOME to decide.
        ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(files().getWritablePath(), myRoot.file("home/.local/share/pastelia/"));
        EXPECT_TRUE(std::filesystem::is_directory(myRoot.file("home/.local/share/pastelia")));
    }
    {
        // A relative XDG_DATA_HOME is invalid and ignored.
        ScopedEnvironment xdg("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(files().getWritablePath(), myRoot.file("home/.local/share/pastelia/"));
    }
    // Given without a final slash but returned with one. It takes precedence over HOME, which is
    // still set, and both folder levels are created.
    files().setWritablePath(myRoot.file("chosen/deep"));
    EXPECT_EQ(files().getWritablePath(), myRoot.file("chosen/deep/"));
    EXPECT_TRUE(std::filesystem::is_directory(myRoot.file("chosen/deep")));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string target = myRoot.file("save.json");
    // The old text is longer on purpose: overwriting in place without truncating would leave its
    // tail behind "new".
    writeFile(target, "old contents that are longer than the new ones");
    ASSERT_TRUE(files().writeFileAtomically(target, std::string("new")));
    EXPECT_EQ(files().getStringFromFile(target), "new");
    ASSERT_TRUE(files().writeFileAtomically(target, std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(files().getDataFromFile(target), (std::vector<unsigned char>{1, 2, 3}));

    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(myRoot.path())) {
        (void)entry;
        ++entries;
    }
    // Only the target may remain; a forgotten temporary would make it 2.
    EXPECT_EQ(entries, 1);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask keeps just the permission bits. 0644 lets the owner write and everyone read, so a
    // replacement that kept a temporary's private 0600 mode would fail here.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(FileUtilsTest, FailedAtomicWriteLogsAndKeepsTheOldFile) {
    const std::string target = myRoot.file("kept.txt");
    writeFile(target, "old");
    // Renaming a file over a non-empty folder fails after the data was written.
    std::filesystem::create_directories(myRoot.file("folder/inside"));
    engine::Log::clearRecent();
    EXPECT_FALSE(files().writeFileAtomically(myRoot.file("folder"), std::string("data")));
    EXPECT_TRUE(engine::Log::recentContains("FileUtils"));
    // Parent folders are not created by the writer, so this write fails. Had "no" been made, the
    // count below would be 3.
    EXPECT_FALSE(files().writeFileAtomically(myRoot.file("no/such/dir/x"), std::string("d")));
    EXPECT_EQ(files().getStringFromFile(target), "old");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(myRoot.path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 2);  // kept.txt and folder: no temporary left behind
}
