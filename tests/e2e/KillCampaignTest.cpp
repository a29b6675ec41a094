// kill -9 at random points of scripted play, through the control protocol.
//
// A reference run (e2e/KillReference.h) plays a seeded random game from a rich start (money
// and stock for every screen's actions): it taps the enabled buttons it finds in the scene
// dump, lets frames and wall-clock time pass, goes to the background and back, presses back;
// after every answered command it records the store. Each kill run replays the same commands
// on a fresh copy of the start, sends one more and kills the game at a random moment while it
// handles it. The game is deterministic under its seed and virtual clock, so the killed store
// must be exactly the record before that command or after it: a sound file, every signature
// matching, no action half saved and no answered step lost. Waits of several frames, in which
// sales settle, are killed too: the reference runs them frame by frame and records the store
// after each, and the killed store must be one of those records. Every change of money in the
// reference is explained and every purchase priced (e2e/MoneyLedger.h); the money ends at
// start + sales − purchases − payments.
//
// The share-sale campaign starts from a game past its tutorials with the whole street open;
// its reference plays the town's 300-second sale of one store before its random part, and
// every kill falls inside that sale time, a quarter of them between the sales of the wait in
// which the window sells.
//
// PASTELIA_KILLS sets the number of kills of each campaign (spread over its shards); the
// default suits CI.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/ChildProcess.h"
#include "e2e/KillReference.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
#include "host/SaveTransfer.h"
#include "kitchen/KitchenKeys.h"
#include "shop/ShopKeys.h"
#include "shop/TutorialSequences.h"
#include "town/Book.h"
#include "town/StoreSale.h"
#include "town/TownKeys.h"

namespace {

namespace fs = std::filesystem;
using e2e::ChildProcess;
using e2e::Reference;
using e2e::StoreEntries;
using e2e::TemporaryFolder;

constexpr int kShards = 8;
constexpr int kSaleShards = 4;
constexpr int kDefaultKills = 200;
constexpr int kDefaultSaleKills = 100;
constexpr int kReferenceCommands = 160;

int totalKills(int fallback) {
    const char* value = std::getenv("PASTELIA_KILLS");
    const int kills = value ? std::atoi(value) : 0;
    return kills > 0 ? kills : fallback;
}

// A game with money for every purchase and payment, stock for every recipe and a shop window
// of sweets that sell as time passes. With `streetOpen` it is also past the opening and every
// tutorial, with book 1 bought (the whole street open) and every ingredient harvested once
// (the food store lists them all), and its window's sweets come due one a second from 11 s of
// play on, inside the share sale's wait.
void makeRichStart(const std::string& dataDir, bool streetOpen) {
    fs::create_directories(dataDir);
    engine::UserDefault::reopen(dataDir);
    DataManager& data = *DataManager::getInstance();
    data.saveData(ShopKeys::MONEY, e2e::kRichStartMoney);
    for (int id = 1; id <= 72; ++id) {
        data.saveData(KitchenKeys::stock(id), 5);
    }
    std::string window;
    for (int position = 1; position <= 12; ++position) {
        window += (window.empty() ? "" : ",") + std::to_string(position * 3);
        data.saveData("KEY_PRODUCT_PRODUCE_SAVED_TIME_" + std::to_string(position),
                      streetOpen ? std::to_string(1700000000 + position) + ":10;10"
                                 : std::to_string(1700000000 + position * 20) + ":40;30");
    }
    data.saveData("KEY_HOW_MANY_PRODUCT_IN_STORE", window);
    if (streetOpen) {
        data.saveData(ShopKeys::OPENING_FLAG, 2);
        for (const TutorialSequence& sequence : TutorialSequences::all()) {
            data.saveData(TutorialSequences::keyOf(sequence), 1);
        }
        data.saveData(TownKeys::BUY_FIRST_BOOK, 1);
        data.saveData(Book::statusKey(1), 2);
        for (int id = 1; id <= 72; ++id) {
            data.saveData(KitchenKeys::harvestFlag(id), 1);
        }
    }
    engine::UserDefault::getInstance().syncFully();
    engine::UserDefault::shutdown();
}

// How many different stores the frames of reference command `k` left (its commits).
unsigned storesIn(const Reference& reference, int k) {
    unsigned stores = 0;
    const StoreEntries* last = &reference.after[static_cast<size_t>(k) - 1];
    for (const StoreEntries& frame : reference.during[static_cast<size_t>(k)]) {
        stores += frame != *last ? 1 : 0;
        last = &frame;
    }
    return std::max(stores, 1u);
}

// Kills the game as soon as its store has taken `commits` more commits, or once it has
// answered the command. A commit writes the write-ahead log in a burst of writes; it is taken once a look
// finds the log as the look before found it, after a change. The looks sleep in between, so
// that the game has the processor on a machine of few cores.
void killAfterCommits(ChildProcess& child, const std::string& dataDir, int commits) {
    const std::string log = dataDir + "/settings.sqlite-wal";
    auto mark = [&] {
        struct stat status {};
        if (::stat(log.c_str(), &status) != 0) {
            return std::make_pair(-1L, -1L);
        }
        return std::make_pair(static_cast<long>(status.st_size),
                              static_cast<long>(status.st_mtim.tv_nsec));
    };
    auto last = mark();
    bool writing = false;
    while (commits > 0 && !child.hasLine()) {
        std::this_thread::sleep_for(std::chrono::microseconds(20));
        const auto now = mark();
        if (now != last) {
            writing = true;
            last = now;
        } else if (writing) {
            writing = false;
            --commits;
        }
    }
    child.signal(SIGKILL);
}

// One shard of a campaign: `saleKind` is the store whose share sale the reference plays, or
// StoreSale::NONE for the campaign from the new game's rich start.
struct Shard {
    int index;
    int kills;
    int saleKind;
    unsigned seed;
};

void runShard(const Shard& shard) {
    const bool shareSale = shard.saleKind != StoreSale::NONE;
    TemporaryFolder folder;
    const std::string start = folder.file("start");
    makeRichStart(start, shareSale);
    const Reference reference = e2e::playReference(start, folder.file("reference"),
                                                   shard.saleKind, shard.seed, kReferenceCommands);
    ASSERT_TRUE(reference.failure.empty()) << reference.failure;
    const int played = static_cast<int>(reference.commands.size());
    ASSERT_GE(played, reference.scripted + kReferenceCommands) << "the reference run ended early";

    const e2e::MoneyLedger& ledger = reference.ledger;
    for (const std::string& fault : ledger.unexplained) {
        ADD_FAILURE() << "reference: " << fault;
    }
    const int finalMoney = e2e::moneyOf(reference.after.back());
    EXPECT_EQ(finalMoney,
              e2e::kRichStartMoney + ledger.sales - ledger.purchases - ledger.payments)
        << "money = start + sales - purchases - payments";
    // The kills: any answered command of the reference; in the share-sale campaign any from
    // the share on, all inside the sale time.
    const int firstVictim = shareSale ? reference.shareCommand : 1;
    unsigned settlingSales = 0;
    if (shareSale) {
        EXPECT_GE(ledger.discountedPurchases, 1) << "nothing was bought in the sale's store";
        const e2e::SaleTime last = reference.saleAt(reference.framesRun());
        EXPECT_TRUE(last.known && last.kind == shard.saleKind)
            << "the reference outlived its sale time";
        const size_t wait = static_cast<size_t>(reference.settlingWait);
        EXPECT_GT(e2e::moneyOf(reference.after[wait]), e2e::moneyOf(reference.after[wait - 1]))
            << "the window sold nothing in the sale time's wait";
        settlingSales = storesIn(reference, reference.settlingWait);
    }

    std::mt19937 random(77u + static_cast<unsigned>(shard.index) + (shareSale ? 1000u : 0u));
    int unsound = 0;
    int badSignatures = 0;
    int halfDone = 0;
    int inSale = 0;
    int betweenFrames = 0;  // kills that left the store of one of a long wait's inner frames
    long answeredSteps = 0;
    std::map<std::string, int> killedDuring;  // by the command's first word
    for (int run = 0; run < shard.kills; ++run) {
        // A quarter of the share sale's kills fall in its wait in which the window sells.
        const int k = shareSale && run % 4 == 0
                          ? reference.settlingWait
                          : firstVictim + static_cast<int>(random() % static_cast<unsigned>(
                                                                        played - firstVictim));
        const std::string& victim = reference.commands[static_cast<size_t>(k)];
        ++killedDuring[e2e::isLongWait(victim) ? "long-wait" : victim.substr(0, victim.find(' '))];
        const e2e::SaleTime sale =
            reference.saleAt(reference.framesBefore[static_cast<size_t>(k)] + 1);
        inSale += shareSale && sale.known && sale.kind == shard.saleKind ? 1 : 0;
        const std::string data = folder.file("run" + std::to_string(run));
        fs::copy(start, data, fs::copy_options::recursive);
        {
            ChildProcess child(e2e::pasteliaPath(), e2e::campaignArgs(data));
            std::string answer;
            for (int i = 0; i < k; ++i) {
                ASSERT_TRUE(
                    e2e::sendCommand(child, reference.commands[static_cast<size_t>(i)], answer))
                    << "run " << run << " command " << i;
            }
            answeredSteps += k;
            child.writeLine(victim);
            if (k == reference.settlingWait) {
                // Its sales come within a few milliseconds at its end: the kill follows the
                // store's n-th commit in it.
                killAfterCommits(child, data, 1 + static_cast<int>(random() % settlingSales));
            } else {
                // A long wait runs for tens of milliseconds: killed anywhere in it.
                const unsigned window = e2e::isLongWait(victim) ? 40000 : 3000;
                std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
                child.signal(SIGKILL);
            }
            child.wait();
        }
        const e2e::StoreState killed = e2e::readStore(data);
        const StoreEntries& before = reference.after[static_cast<size_t>(k) - 1];
        const StoreEntries& after = reference.after[static_cast<size_t>(k)];
        const std::vector<StoreEntries>& frames = reference.during[static_cast<size_t>(k)];
        std::string message;
        if (!killed.sound) {
            ++unsound;
            ADD_FAILURE() << "run " << run << ": the store is not sound after a kill during "
                          << victim;
        } else if (!host::SaveTransfer::everySignedValueVerifies(killed.entries, message)) {
            ++badSignatures;
            ADD_FAILURE() << "run " << run << ": " << message;
        } else if (killed.entries != before && killed.entries != after) {
            if (std::find(frames.begin(), frames.end(), killed.entries) != frames.end()) {
                ++betweenFrames;
            } else {
                ++halfDone;
                ADD_FAILURE() << "run " << run << ": a kill during \"" << victim
                              << "\" (command " << k
                              << ") left neither the store before it nor the store after it";
            }
        }
        fs::remove_all(data);
    }
    std::string during;
    for (const auto& [word, count] : killedDuring) {
        during += (during.empty() ? "" : ", ") + word + " " + std::to_string(count);
    }
    std::printf(
        "kill campaign%s shard %d: %d kills (%s; %d inside the sale time, %d between the frames "
        "of a wait), %d unsound stores, %d bad signatures, %d half-saved actions, %ld answered "
        "steps replayed; reference: %d commands (%d scripted), %ld frames, %d with sales, %d "
        "with purchases or payments, %d purchases priced, %d in the sale's store; money %d = "
        "%d + sales %ld - purchases %ld - payments %ld\n",
        shareSale ? " (share sale)" : "", shard.index, shard.kills, during.c_str(), inSale,
        betweenFrames, unsound, badSignatures, halfDone, answeredSteps, played,
        reference.scripted, reference.framesRun(), reference.moneyRises, reference.moneyDrops,
        ledger.pricedPurchases, ledger.discountedPurchases, finalMoney, e2e::kRichStartMoney,
        ledger.sales, ledger.purchases, ledger.payments);
}

int shareOf(int shards, int kills, int shard) {
    return (kills + shards - 1 - shard) / shards;
}

class KillCampaign : public ::testing::TestWithParam<int> {};
class ShareSaleKillCampaign : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(KillCampaign, EveryKillLeavesASoundSignedStoreWithWholeActions) {
    const int shard = GetParam();
    runShard({shard, shareOf(kShards, totalKills(kDefaultKills), shard), StoreSale::NONE,
              1000u + static_cast<unsigned>(shard)});
}

// Shard s plays the sale of store s mod 3 (0 book, 1 tool, 2 food store).
TEST_P(ShareSaleKillCampaign, EveryKillInsideTheSaleTimeLeavesASoundSignedStoreWithWholeActions) {
    const int shard = GetParam();
    runShard({shard, shareOf(kSaleShards, totalKills(kDefaultSaleKills), shard), shard % 3,
              2000u + static_cast<unsigned>(shard)});
}

INSTANTIATE_TEST_SUITE_P(Shards, KillCampaign, ::testing::Range(0, kShards));
INSTANTIATE_TEST_SUITE_P(Shards, ShareSaleKillCampaign, ::testing::Range(0, kSaleShards));
