// kill -9 at random points of scripted play, through the control protocol.
//
// A reference run plays a seeded random game from a rich start (money and stock for every
// screen's actions): it taps the enabled buttons it finds in the scene dump, lets frames and
// wall-clock time pass, goes to the background and back, presses back; after every answered
// command it records the store. Each kill run replays the same commands on a fresh copy of the
// start, sends one more and kills the game at a random moment while it handles it. The game is
// deterministic under its seed and virtual clock, so the killed store must be exactly the
// record before that command or after it: a sound file, every signature matching, no action
// half saved and no answered step lost. Waits of several frames, in which sales settle, are
// killed too: the reference runs them frame by frame and records the store after each, and
// the killed store must be one of those records. Every change of money in the reference is
// explained (a rise by sweets leaving the window, a fall by a payment of the same amount off
// the debt or by a purchase), and the money ends at start + sales − purchases − payments.
//
// PASTELIA_KILLS sets the number of kills (spread over the shards); the default suits CI.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/ChildProcess.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
#include "host/SaveTransfer.h"

namespace {

namespace fs = std::filesystem;
using e2e::ChildProcess;
using e2e::TemporaryFolder;
using Entries = host::SaveTransfer::Entries;

constexpr int kShards = 8;
constexpr int kDefaultKills = 200;
constexpr int kReferenceCommands = 160;
constexpr int kStartMoney = 5000000;
constexpr int kFooterTop = 230;
// A command that runs one frame (the driver rounds to whole frames).
const char* const kOneFrame = "wait 0.0167";
constexpr int kStartDebt = 3000000;
const char* const kDebtKey = "KEY_DEBT_VALUE";
const char* const kWindowKey = "KEY_HOW_MANY_PRODUCT_IN_STORE";

int totalKills() {
    const char* value = std::getenv("PASTELIA_KILLS");
    const int kills = value ? std::atoi(value) : 0;
    return kills > 0 ? kills : kDefaultKills;
}

std::vector<std::string> childArgs(const std::string& dataDir) {
    return {"--headless", "--control",  "--data-dir", dataDir,
            "--clock",    "1700000000", "--seed",     "7"};
}

// The store as the next start of the game would find it, and whether SQLite finds it sound.
struct StoreState {
    bool sound = false;
    Entries entries;
};

StoreState readStore(const std::string& dataDir) {
    StoreState state;
    sqlite3* db = nullptr;
    const std::string path = dataDir + "/settings.sqlite";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return state;
    }
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        state.sound = text && std::string(reinterpret_cast<const char*>(text)) == "ok";
    }
    sqlite3_finalize(check);
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &rows, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            auto column = [&](int i) {
                const unsigned char* text = sqlite3_column_text(rows, i);
                return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
            };
            state.entries[column(0)] = {column(1), column(2)};
        }
    } else {
        state.sound = false;
    }
    sqlite3_finalize(rows);
    sqlite3_close_v2(db);
    return state;
}

// A game with money for every purchase and payment, stock for every recipe and a shop window
// of sweets that sell as time passes.
void makeRichStart(const std::string& dataDir) {
    fs::create_directories(dataDir);
    engine::UserDefault::reopen(dataDir);
    DataManager& data = *DataManager::getInstance();
    data.saveData("KEY_MONEY", kStartMoney);
    for (int id = 1; id <= 72; ++id) {
        data.saveData("KEY_ITEM_IN_INVENTORY_" + std::to_string(id), 5);
    }
    std::string window;
    for (int position = 1; position <= 12; ++position) {
        window += (window.empty() ? "" : ",") + std::to_string(position * 3);
        data.saveData("KEY_PRODUCT_PRODUCE_SAVED_TIME_" + std::to_string(position),
                      std::to_string(1700000000 + position * 20) + ":40;30");
    }
    data.saveData("KEY_HOW_MANY_PRODUCT_IN_STORE", window);
    engine::UserDefault::getInstance().syncFully();
    engine::UserDefault::shutdown();
}

// Centres of the enabled, visible menu items of a dump that lie on the screen.
bool isTrue(const nlohmann::json& node, const char* member) {
    const auto found = node.find(member);
    return found != node.end() && *found == true;
}

void collectButtons(const nlohmann::json& node, std::vector<std::pair<int, int>>& out) {
    if (!node.is_object() || !isTrue(node, "visible")) {
        return;
    }
    if (isTrue(node, "enabled") && node.contains("box") && node["box"].size() == 4) {
        const double x = node["box"][0].get<double>() + node["box"][2].get<double>() / 2;
        const double y = node["box"][1].get<double>() + node["box"][3].get<double>() / 2;
        if (node["box"][2].get<double>() > 0 && x >= 0 && x < 640 && y >= 0 && y < 1136) {
            out.emplace_back(static_cast<int>(x), static_cast<int>(y));
        }
    }
    if (node.contains("children")) {
        for (const nlohmann::json& child : node["children"]) {
            collectButtons(child, out);
        }
    }
}

bool send(ChildProcess& child, const std::string& command, std::string& answer) {
    child.takeStandardError();  // the log is not checked here; a full pipe would stop the game
    child.writeLine(command);
    return child.readLine(answer, 60.0);
}

int intOf(const Entries& entries, const char* key, int absent) {
    const auto found = entries.find(key);
    return found == entries.end() ? absent : std::atoi(found->second.second.c_str());
}

std::string textOf(const Entries& entries, const char* key) {
    const auto found = entries.find(key);
    return found == entries.end() ? std::string() : found->second.second;
}

// Money in and out of the reference, each change explained by what else the step changed.
struct Ledger {
    long sales = 0;
    long purchases = 0;
    long payments = 0;
    std::vector<std::string> unexplained;

    void step(const Entries& before, const Entries& after, const std::string& command) {
        const int money = intOf(before, "KEY_MONEY", kStartMoney);
        const int moneyAfter = intOf(after, "KEY_MONEY", kStartMoney);
        const int debt = intOf(before, kDebtKey, kStartDebt);
        const int debtAfter = intOf(after, kDebtKey, kStartDebt);
        if (debtAfter < debt) {
            payments += debt - debtAfter;
            if (money - moneyAfter != debt - debtAfter) {
                unexplained.push_back(command + ": the debt fell by " +
                                      std::to_string(debt - debtAfter) + ", the money by " +
                                      std::to_string(money - moneyAfter));
            }
        } else if (moneyAfter > money) {
            sales += moneyAfter - money;
            if (textOf(before, kWindowKey) == textOf(after, kWindowKey)) {
                unexplained.push_back(command + ": the money rose by " +
                                      std::to_string(moneyAfter - money) +
                                      " with no sweet leaving the window");
            }
        } else if (moneyAfter < money) {
            purchases += money - moneyAfter;
            Entries rest = after;
            Entries restBefore = before;
            for (Entries* entries : {&rest, &restBefore}) {
                entries->erase("KEY_MONEY");
                entries->erase("KEY_MONEY_SHA1");
            }
            if (rest == restBefore) {
                unexplained.push_back(command + ": the money fell by " +
                                      std::to_string(money - moneyAfter) + " for nothing");
            }
        }
    }
};

// The reference run: the commands sent and the store after each was answered; for a wait of
// several frames also the store after each of its frames but the last.
struct Reference {
    std::vector<std::string> commands;
    std::vector<Entries> after;
    std::vector<std::vector<Entries>> during;
    Ledger ledger;
    int moneyDrops = 0;  // answered commands after which the money was lower: purchases, payments
    int moneyRises = 0;  // sales
};

Reference playReference(const std::string& start, const std::string& scratch, unsigned seed) {
    Reference reference;
    fs::copy(start, scratch, fs::copy_options::recursive);
    ChildProcess child(e2e::pasteliaPath(), childArgs(scratch));
    std::mt19937 random(seed);
    std::string answer;
    int money = kStartMoney;
    auto record = [&](const std::string& command) {
        if (!send(child, command, answer)) {
            return false;
        }
        reference.commands.push_back(command);
        reference.during.emplace_back();
        reference.after.push_back(readStore(scratch).entries);
        return true;
    };
    // A wait of `frames` frames, sent as one frame at a time (the same frames on the same
    // clock) with the store recorded after each; kill runs send it whole.
    auto recordLongWait = [&](int frames) {
        std::vector<Entries> states;
        for (int frame = 0; frame < frames; ++frame) {
            if (!send(child, kOneFrame, answer)) {
                return false;
            }
            states.push_back(readStore(scratch).entries);
        }
        reference.commands.push_back("wait " + std::to_string(frames / 60));
        reference.after.push_back(states.back());
        states.pop_back();
        reference.during.push_back(std::move(states));
        return true;
    };
    if (!record("wait 4")) {  // the splash, then the main scene
        return reference;
    }
    while (static_cast<int>(reference.commands.size()) < kReferenceCommands) {
        const unsigned roll = random() % 100;
        std::string command;
        if (roll < 55) {
            if (!send(child, "dump", answer)) {
                break;
            }
            std::vector<std::pair<int, int>> buttons;
            collectButtons(nlohmann::json::parse(answer, nullptr, false), buttons);
            // The footer's five buttons are always there; the screens' own are worth more.
            std::vector<std::pair<int, int>> onScreen;
            for (const auto& button : buttons) {
                if (button.second > kFooterTop) {
                    onScreen.push_back(button);
                }
            }
            if (!onScreen.empty() && random() % 4 != 0) {
                buttons = onScreen;
            }
            if (buttons.empty()) {
                command = "key back";
            } else {
                const auto& [x, y] = buttons[random() % buttons.size()];
                command = "tap " + std::to_string(x) + " " + std::to_string(y);
            }
        } else if (roll < 72) {
            command = kOneFrame;
        } else if (roll < 80) {
            if (!recordLongWait(60 * static_cast<int>(1 + random() % 4))) {
                break;
            }
            command.clear();
        } else if (roll < 88) {
            command = "clock +" + std::to_string(30 + random() % 3600);
        } else if (roll < 94) {
            command = "key back";
        } else {
            if (!record("background")) {
                break;
            }
            command = "foreground";
        }
        if (!command.empty() && !record(command)) {
            break;
        }
        const Entries& last = reference.after.back();
        const auto found = last.find("KEY_MONEY");
        const int now = found == last.end() ? money : std::atoi(found->second.second.c_str());
        reference.moneyDrops += now < money ? 1 : 0;
        reference.moneyRises += now > money ? 1 : 0;
        money = now;
    }
    child.writeLine("quit");
    child.wait();
    for (size_t k = 1; k < reference.after.size(); ++k) {
        const Entries* before = &reference.after[k - 1];
        for (const Entries& frame : reference.during[k]) {
            reference.ledger.step(*before, frame, reference.commands[k]);
            before = &frame;
        }
        reference.ledger.step(*before, reference.after[k], reference.commands[k]);
    }
    return reference;
}

bool isLongWait(const std::string& command) {
    return command.rfind("wait ", 0) == 0 && command != kOneFrame;
}

class KillCampaign : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(KillCampaign, EveryKillLeavesASoundSignedStoreWithWholeActions) {
    const int shard = GetParam();
    const int kills = (totalKills() + kShards - 1 - shard) / kShards;
    TemporaryFolder folder;
    const std::string start = folder.file("start");
    makeRichStart(start);
    const Reference reference =
        playReference(start, folder.file("reference"), 1000u + static_cast<unsigned>(shard));
    const int played = static_cast<int>(reference.commands.size());
    ASSERT_GE(played, kReferenceCommands) << "the reference run ended early";

    std::vector<int> candidates;
    for (int k = 1; k < played; ++k) {
        candidates.push_back(k);
    }
    for (const std::string& fault : reference.ledger.unexplained) {
        ADD_FAILURE() << "reference: " << fault;
    }
    const long ledgerMoney = kStartMoney + reference.ledger.sales - reference.ledger.purchases -
                             reference.ledger.payments;
    EXPECT_EQ(intOf(reference.after.back(), "KEY_MONEY", kStartMoney), ledgerMoney)
        << "money = start + sales - purchases - payments";
    std::mt19937 random(77u + static_cast<unsigned>(shard));
    int unsound = 0;
    int badSignatures = 0;
    int halfDone = 0;
    long answeredSteps = 0;
    std::map<std::string, int> killedDuring;  // by the command's first word
    for (int run = 0; run < kills; ++run) {
        const int k = candidates[random() % candidates.size()];
        const std::string& victim = reference.commands[static_cast<size_t>(k)];
        ++killedDuring[isLongWait(victim) ? "long-wait"
                                          : victim.substr(0, victim.find(' '))];
        const std::string data = folder.file("run" + std::to_string(run));
        fs::copy(start, data, fs::copy_options::recursive);
        {
            ChildProcess child(e2e::pasteliaPath(), childArgs(data));
            std::string answer;
            for (int i = 0; i < k; ++i) {
                ASSERT_TRUE(send(child, reference.commands[static_cast<size_t>(i)], answer))
                    << "run " << run << " command " << i;
            }
            answeredSteps += k;
            child.writeLine(reference.commands[static_cast<size_t>(k)]);
            // A long wait runs for tens of milliseconds: killed anywhere in it.
            const unsigned window = isLongWait(reference.commands[static_cast<size_t>(k)]) ? 40000 : 3000;
            std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
            child.signal(SIGKILL);
            child.wait();
        }
        const StoreState killed = readStore(data);
        std::string message;
        if (!killed.sound) {
            ++unsound;
            ADD_FAILURE() << "run " << run << ": the store is not sound after a kill during "
                          << reference.commands[static_cast<size_t>(k)];
        } else if (!host::SaveTransfer::everySignedValueVerifies(killed.entries, message)) {
            ++badSignatures;
            ADD_FAILURE() << "run " << run << ": " << message;
        } else if (killed.entries != reference.after[static_cast<size_t>(k) - 1] &&
                   killed.entries != reference.after[static_cast<size_t>(k)] &&
                   std::find(reference.during[static_cast<size_t>(k)].begin(),
                             reference.during[static_cast<size_t>(k)].end(),
                             killed.entries) == reference.during[static_cast<size_t>(k)].end()) {
            ++halfDone;
            ADD_FAILURE() << "run " << run << ": a kill during \""
                          << reference.commands[static_cast<size_t>(k)] << "\" (command " << k
                          << ") left neither the store before it nor the store after it";
        }
        fs::remove_all(data);
    }
    std::string during;
    for (const auto& [word, count] : killedDuring) {
        during += (during.empty() ? "" : ", ") + word + " " + std::to_string(count);
    }
    std::printf(
        "kill campaign shard %d: %d kills (%s), %d unsound stores, %d bad signatures, %d "
        "half-saved actions, %ld answered steps replayed; reference: %d commands, %d with "
        "sales, %d with purchases or payments; money %d = %d + sales %ld - purchases %ld - "
        "payments %ld\n",
        shard, kills, during.c_str(), unsound, badSignatures, halfDone, answeredSteps,
        played, reference.moneyRises, reference.moneyDrops,
        intOf(reference.after.back(), "KEY_MONEY", kStartMoney), kStartMoney,
        reference.ledger.sales, reference.ledger.purchases, reference.ledger.payments);
}

INSTANTIATE_TEST_SUITE_P(Shards, KillCampaign, ::testing::Range(0, kShards));
