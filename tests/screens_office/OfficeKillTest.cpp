// A payment is one store commit, and so is the start of the ending: a child process pays the
// debt off in parts through real taps and is killed with SIGKILL at random moments. Whatever
// moment it dies, the store it leaves holds a money and a debt of the same payments, and an
// end flag only with a debt paid off.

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
#include "support/ChildProcess.h"

namespace office {
namespace {

const char* const KILL_FOLDER_VARIABLE = "PASTELIA_OFFICE_KILL_FOLDER";
constexpr int START = 3000000;  // money and debt alike
constexpr int PART = 60000;     // 50 parts pay it off

// Runs only as the child of the kill test: pays in parts until the ending, then waits.
TEST(OfficeKillChild, PaysOffAndWaits) {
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
            SavedGame game;
            game.money = START;
            game.debt = START;
            startInOffice(game);
            std::ofstream(shared + "/ready") << "1\n";
            while (office()->getDebtValue() >= 1) {
                pay(std::to_string(PART));
                frames(120);  // two seconds of play between parts: time to be killed between them
            }
            frames(2);
            std::ofstream(shared + "/done") << "1\n";
            for (;;) {
                ::pause();
            }
        }
    } child;
    child.run(folder);
}

struct Left {
    int money;
    int debt;
    int endFlag;
};

// What a killed child left, read from its store through the signatures.
Left readStore(const std::string& path) {
    engine::UserDefault::reopen(path);
    DataManager& data = *DataManager::getInstance();
    Left left{data.loadData("KEY_MONEY", -1), data.loadData(Debt::KEY, -1),
              data.loadData(OfficeKeys::END_FLAG, 0)};
    return left;
}

TEST(OfficeKillTest, AKilledPaymentLeavesTheMoneyAndTheDebtOfTheSamePayments) {
    std::mt19937 generator(1414);
    // A first child runs to the end unkilled: how long paying off takes on this machine.
    double payingSeconds = 0.0;
    {
        KillFolder folder;
        ASSERT_FALSE(folder.myPath.empty());
        const pid_t child = testsupport::startTestChild("OfficeKillChild.PaysOffAndWaits",
                                                        KILL_FOLDER_VARIABLE, folder.myPath);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(folder.waitFor("ready")) << "the child did not reach the office";
        const auto start = std::chrono::steady_clock::now();
        const bool done = folder.waitFor("done");
        payingSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(done) << "the child did not pay off its debt";
        const Left left = readStore(folder.myPath);
        EXPECT_EQ(left.money, 0);
        EXPECT_EQ(left.debt, 0);
        EXPECT_EQ(left.endFlag, 1);
    }

    int midway = 0;
    for (int round = 0; round < 12; ++round) {
        KillFolder folder;
        const pid_t child = testsupport::startTestChild("OfficeKillChild.PaysOffAndWaits",
                                                        KILL_FOLDER_VARIABLE, folder.myPath);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(folder.waitFor("ready"));
        std::uniform_real_distribution<double> moment(0.0, payingSeconds * 1.1);
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(generator)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Left left = readStore(folder.myPath);
        SCOPED_TRACE(testing::Message() << "round " << round << ": money " << left.money
                                        << ", debt " << left.debt << ", end " << left.endFlag);
        ASSERT_GE(left.money, 0);
        EXPECT_EQ(left.money, left.debt);
        EXPECT_EQ((START - left.money) % PART, 0);
        if (left.endFlag == 1) {
            EXPECT_LT(left.debt, 1);
        }
        if (left.money > 0 && left.money < START) {
            ++midway;
        }
    }
    EXPECT_GT(midway, 0) << "no kill came while the debt was being paid";
    const KillFolder parking;
    engine::UserDefault::reopen(parking.myPath);
}

}  // namespace
}  // namespace office
