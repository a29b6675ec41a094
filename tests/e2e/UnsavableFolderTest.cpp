// Folders where progress cannot be saved. A start on a store that can be neither opened nor
// created stops at once with status 3 and one line saying why, playing nothing and leaving the
// folder as it was; an export still reads a read-only backup.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

using e2e::ChildProcess;
using e2e::TemporaryFolder;

constexpr int kStoreUnusable = 3;

// Every name in the folder with what it is (a symlink is not followed).
std::map<std::string, fs::file_type> namesIn(const std::string& folder) {
    // Only names and kinds are compared, so a file whose contents changed still counts as
    // unchanged. The map sorts by name, which makes two snapshots comparable whatever order the
    // directory is read in.
    std::map<std::string, fs::file_type> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Following the link would report a dangling one as not found. Its own status shows it as
        // a symlink, so replacing it with a regular file makes the snapshots differ.
        names[entry.path().filename().string()] = entry.symlink_status().type();
    }
    return names;
}

struct UnsavableStart {
    const char* name;
    // A leading '@' marks a file in the test's temporary folder, whose path is known only once the
    // test runs.
    std::vector<std::string> args;  // after --data-dir DIR
};

class UnsavableStartTest : public ::testing::TestWithParam<UnsavableStart> {};

TEST_P(UnsavableStartTest, StopsWithItsStatusAndTouchesNothing) {
    TemporaryFolder folder;
    const std::string data = folder.file("data");
    fs::create_directory(data);
    // The link points into a folder that does not exist, so the store can be neither opened nor
    // created through it. Unlike missing write permission, this also stops root.
    fs::create_symlink(folder.file("unplugged-disk/settings.sqlite"), data + "/settings.sqlite");
    folder.write("script.txt", "wait 4\ntap 320 100\nwait 1\nquit\n");
    folder.write("save.json", "{}");
    std::vector<std::string> args = {"--data-dir", data};
    for (const std::string& arg : GetParam().args) {
        // "@script.txt" becomes the path of script.txt in the temporary folder, while "--headless"
        // and an empty argument pass unchanged.
        args.push_back(arg.empty() || arg[0] != '@' ? arg : folder.file(arg.substr(1)));
    }
    const auto before = namesIn(data);

    ChildProcess game(e2e::pasteliaPath(), args);
    // The Control and Window cases are sent nothing that asks them to quit, so they have to stop
    // by themselves to give this status.
    EXPECT_EQ(game.wait(30.0), kStoreUnusable) << game.standardError();
    const std::string& said = game.standardError();
    EXPECT_NE(said.find("settings.sqlite cannot be opened or created"), std::string::npos) << said;
    EXPECT_NE(said.find("nothing was played"), std::string::npos) << said;
    EXPECT_TRUE(game.standardOutput().empty()) << game.standardOutput();
    auto after = namesIn(data);
    after.erase("pastelia.lock");  // the lock comes first; it holds nothing
    EXPECT_EQ(after, before) << "no store made, nothing moved aside, no log file";
    // The folder the link points into must not be made either, as that would turn the missing disk
    // into an empty new store.
    EXPECT_FALSE(fs::exists(folder.file("unplugged-disk")));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UnsavableStartTest,
    ::testing::Values(UnsavableStart{"Script", {"--headless", "--script", "@script.txt"}},
                      UnsavableStart{"Control", {"--headless", "--control"}},
                      UnsavableStart{"ImportSave", {"--import-save", "@save.json"}},
                      UnsavableStart{"Window", {"--lang", "ja"}}),
    [](const auto& start) { return std::string(start.param.name); });

// Runs the program as a user who cannot write the folders when the tests run as root (for whom
// permissions mean nothing).
ChildProcess asPlainUser(const std::vector<std::string>& args) {
    // Any other user is already bound by the permissions the test takes away, so the program can
    // run directly.
    if (::geteuid() != 0) {
        return ChildProcess(e2e::pasteliaPath(), args);
    }
    // setpriv takes its own options first and then the command with its arguments, so the
    // program's path has to follow the last option. Clearing the groups keeps root's supplementary
    // groups from granting access.
    std::vector<std::string> wrapped = {"--reuid=65534", "--regid=65534", "--clear-groups",
                                        e2e::pasteliaPath()};
    wrapped.insert(wrapped.end(), args.begin(), args.end());
    return ChildProcess("/usr/bin/setpriv", wrapped);
}

TEST(UnsavableFolder, AnExportReadsAReadOnlyBackupAndChangesNothing) {
    TemporaryFolder folder;
    const std::string data = folder.file("data");
    folder.write("script.txt", "wait 4\nquit\n");
    ChildProcess play(e2e::pasteliaPath(), {"--headless", "--data-dir", data, "--clock",
                                            "1700000000", "--script", folder.file("script.txt")});
    // This first run creates the store that both rounds export, so it has to end well before
    // anything is made read-only.
    ASSERT_EQ(play.wait(), 0) << play.standardError();
    // The export may run as another user, who has to pass through this folder to reach the data
    // and the output.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    const fs::path out = folder.file("out");
    fs::create_directory(out);
    // The exporting user creates its file here, so this folder stays writable for everyone.
    fs::permissions(out, fs::perms::all);
    // The order matters: the second round deletes the lock file and nothing puts it back.
    for (const bool withLockFile : {true, false}) {
        SCOPED_TRACE(withLockFile ? "with its lock file" : "without a lock file");
        // Removing a file needs write permission on its folder, which the previous round took
        // away.
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
        if (!withLockFile) {
            fs::remove(data + "/pastelia.lock");
        }
        const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;
        fs::permissions(data, readOnly);
        for (const auto& entry : fs::directory_iterator(data)) {
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read |
                                              fs::perms::others_read);
        }
        const auto before = namesIn(data);
        // Each round has its own output name, so the second cannot pass on the file the first one
        // left.
        const std::string saved = (out / (withLockFile ? "a.json" : "b.json")).string();
        ChildProcess exporting = asPlainUser({"--data-dir", data, "--export-save", saved});
        EXPECT_EQ(exporting.wait(), 0) << exporting.standardError();
        EXPECT_NE(exporting.standardOutput().find("exported"), std::string::npos)
            << exporting.standardOutput();
        EXPECT_TRUE(fs::exists(saved));
        EXPECT_GT(fs::file_size(saved), 200u) << "the game's settings are in it";
        EXPECT_EQ(namesIn(data), before);
    }
    // The owner needs write permission again before the files in the folder can be deleted.
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
}

}  // namespace
