// One running game per data folder: while a game holds its folder, a second start in any mode
// exits at once with status 2 and one line, touching nothing in the folder; a game killed
// outright leaves no lock behind.

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/ChildProcess.h"

namespace {

using e2e::ChildProcess;
using e2e::TemporaryFolder;

// Every file of the folder with its bytes.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

struct SecondStart {
    const char* name;
    std::vector<std::string> args;  // after --data-dir DIR; "@" stands for the test folder
};

class DataFolderLockTest : public ::testing::TestWithParam<SecondStart> {
protected:
    // A headless game on the folder, launched and idle (control mode runs no frames
    // between commands, so it writes nothing while the second start runs).
    void startHolder() {
        myHolder = std::make_unique<ChildProcess>(
            e2e::pasteliaPath(), std::vector<std::string>{"--headless", "--control", "--data-dir",
                                                          data(), "--clock", "1700000000"});
        myHolder->writeLine("wait 0.5");
        std::string answer;
        ASSERT_TRUE(myHolder->readLine(answer));
        ASSERT_EQ(answer, "ok");
    }
    std::string data() const { return myFolder.file("data"); }
    std::vector<std::string> argsFor(const SecondStart& start) const {
        std::vector<std::string> args = {"--data-dir", data()};
        for (const std::string& arg : start.args) {
            args.push_back(arg.empty() || arg[0] != '@' ? arg : myFolder.file(arg.substr(1)));
        }
        return args;
    }

    TemporaryFolder myFolder;
    std::unique_ptr<ChildProcess> myHolder;
};

TEST_P(DataFolderLockTest, ASecondStartOnAHeldFolderExitsAtOnceAndLeavesTheStoreAsItWas) {
    // A saved game of another folder, for the import.
    ChildProcess source(e2e::pasteliaPath(), {"--data-dir", myFolder.file("other"), "--export-save",
                                              myFolder.file("save.json")});
    ASSERT_EQ(source.wait(), 0) << source.standardError();
    myFolder.write("script.txt", "wait 4\nquit\n");
    startHolder();
    const std::map<std::string, std::string> before = contentsOf(data());
    ASSERT_TRUE(before.count("settings.sqlite"));

    ChildProcess second(e2e::pasteliaPath(), argsFor(GetParam()));
    EXPECT_EQ(second.wait(10.0), 2) << second.standardError();
    EXPECT_EQ(second.standardError().find('\n'), second.standardError().size() - 1)
        << "one line: " << second.standardError();
    EXPECT_NE(second.standardError().find("in use by another running game"), std::string::npos)
        << second.standardError();
    EXPECT_TRUE(second.standardOutput().empty()) << second.standardOutput();
    EXPECT_EQ(contentsOf(data()), before) << "the second start touched the folder";
    EXPECT_FALSE(std::filesystem::exists(myFolder.file("copy.json")));

    myHolder->writeLine("quit");
    EXPECT_EQ(myHolder->wait(), 0) << myHolder->standardError();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DataFolderLockTest,
    ::testing::Values(SecondStart{"Script", {"--headless", "--script", "@script.txt"}},
                      SecondStart{"Control", {"--headless", "--control"}},
                      SecondStart{"ExportSave", {"--export-save", "@copy.json"}},
                      SecondStart{"ImportSave", {"--import-save", "@save.json"}},
                      SecondStart{"Window", {"--lang", "ja"}}),
    [](const auto& start) { return std::string(start.param.name); });

TEST(DataFolderLock, AKilledHoldersFolderOpensAtTheNextStart) {
    TemporaryFolder folder;
    ChildProcess holder(e2e::pasteliaPath(),
                        {"--headless", "--control", "--data-dir", folder.file("data")});
    holder.writeLine("wait 0.5");
    std::string answer;
    ASSERT_TRUE(holder.readLine(answer));
    holder.signal(SIGKILL);
    EXPECT_EQ(holder.wait(), -1);
    ASSERT_TRUE(std::filesystem::exists(folder.file("data/pastelia.lock")))
        << "the lock file stays; only the lock went with the process";

    folder.write("script.txt", "wait 0.5\nquit\n");
    ChildProcess next(e2e::pasteliaPath(), {"--headless", "--data-dir", folder.file("data"),
                                            "--script", folder.file("script.txt")});
    EXPECT_EQ(next.wait(), 0) << next.standardError();
}

}  // namespace
