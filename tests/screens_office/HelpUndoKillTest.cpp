// Help's reset and its undo are one store commit each: a child process resets the shop window
// and undoes the reset over and over through real taps and is killed with SIGKILL at random
// moments. Whatever moment it dies, its store holds either the whole window as it was or the
// window emptied by the reset, never a part of either.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "KillFolder.h"
#include "OfficeScreenTest.h"
#include "frame/UndoNote.h"
#include "support/ChildProcess.h"

namespace office {
namespace {

const char* const KILL_FOLDER_VARIABLE = "PASTELIA_HELP_UNDO_KILL_FOLDER";
const char* const LIST_KEY = "KEY_HOW_MANY_PRODUCT_IN_STORE";
const char* const LIST = "4,1,7,2,9";
constexpr int POSITIONS = 5;

std::string recordKey(int position1) {
    return "KEY_PRODUCT_PRODUCE_SAVED_TIME_" + std::to_string(position1);
}
// Each sweet's own record; times far beyond the child's life, so none sells meanwhile.
std::string recordOf(int position1) {
    return std::to_string(ScreenHarness::EPOCH + position1) + ":" +
           std::to_string(90000 + position1) + ";" + std::to_string(80000 + position1);
}

// Runs only as the child of the kill test: resets and undoes until killed.
TEST(HelpUndoKillChild, ResetsAndUndoesUntilKilled) {
    const char* folder = std::getenv(KILL_FOLDER_VARIABLE);
    if (!folder) {
        GTEST_SKIP() << "runs only as the child of the kill test";
    }
    struct Child : OfficeScreenTest {
        void TestBody() override {}
        void run(const std::string& shared) {
            prepare();
            engine::UserDefault::reopen(shared);
            ScreenHarness::markIntroductionsSeen(true);
            data().saveData(LIST_KEY, std::string(LIST));
            for (int k = 1; k <= POSITIONS; ++k) {
                data().saveData(recordKey(k), recordOf(k));
            }
            startInOffice();
            std::ofstream(shared + "/ready") << "1\n";
            for (;;) {
                openHelp();
                harness().tap(myHelp->getTroubleButton());
                frames(1);
                harness().tap(myHelp->getResetButton());
                // The emptied window's frames: about as long as the whole window's taps and
                // frames, building the help panel among them, take.
                frames(40);
                if (UndoNote* note = UndoNote::current()) {
                    harness().tap(note->getButton());
                }
                frames(5);
            }
        }
    } child;
    child.run(folder);
}

TEST(HelpUndoKillTest, AKilledResetOrUndoLeavesTheWholeWindowOrTheEmptiedOne) {
    std::mt19937 generator(2828);
    std::uniform_real_distribution<double> moment(0.05, 1.5);
    int whole = 0;
    int emptied = 0;
    for (int round = 0; round < 12; ++round) {
        KillFolder folder;
        ASSERT_FALSE(folder.myPath.empty());
        const pid_t child = testsupport::startTestChild(
            "HelpUndoKillChild.ResetsAndUndoesUntilKilled", KILL_FOLDER_VARIABLE, folder.myPath);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(folder.waitFor("ready")) << "the child did not reach the office";
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(generator)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::UserDefault::reopen(folder.myPath);
        DataManager& data = *DataManager::getInstance();
        const std::string list = data.loadData(LIST_KEY, std::string("?"));
        SCOPED_TRACE(testing::Message() << "round " << round << ": list " << list);
        if (list == LIST) {
            ++whole;
            for (int k = 1; k <= POSITIONS; ++k) {
                EXPECT_EQ(data.loadData(recordKey(k), std::string("?")), recordOf(k)) << k;
            }
        } else {
            ASSERT_EQ(list, "-");
            ++emptied;
            for (int k = 1; k <= POSITIONS; ++k) {
                EXPECT_EQ(data.loadData(recordKey(k), std::string("?")), "0") << k;
            }
        }
    }
    EXPECT_GT(whole, 0) << "no kill came while the window was whole";
    EXPECT_GT(emptied, 0) << "no kill came while the window was emptied";
    const KillFolder parking;
    engine::UserDefault::reopen(parking.myPath);
}

}  // namespace
}  // namespace office
