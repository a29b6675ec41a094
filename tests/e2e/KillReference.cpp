#include "e2e/KillReference.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include <nlohmann/json.hpp>

#include "e2e/DumpButtons.h"
#include "shop/ShopKeys.h"
#include "town/StoreSale.h"

namespace e2e {

namespace {

namespace fs = std::filesystem;

constexpr int kFooterTop = 230;
constexpr double kFramesPerSecond = 60.0;
// A command that runs one frame (the driver rounds to whole frames).
const char* const kOneFrame = "wait 0.0167";
// The sale time in frames, and how near its end frame counting is not trusted (the game counts
// it down in single-precision seconds).
constexpr long kSaleFrames = 300 * 60;
constexpr long kSaleEndMargin = 60;
// Street visits before a draw for the wanted store must have come (one in thirty on average).
constexpr int kMaxVisits = 300;
// The share sale's wait: 20 s, in which the window's twelve sweets come due.
constexpr int kSettlingFrames = 20 * 60;
// What the desktop host logs when a share is done.
const char* const kShareLogLine = "DesktopPlatform: shared ";

long framesOf(const std::string& command) {
    return command.rfind("wait ", 0) == 0
               ? std::lround(std::atof(command.c_str() + 5) * kFramesPerSecond)
               : 0;
}

// The game of a reference run, whose answered commands are recorded.
class ReferencePlay {
public:
    ReferencePlay(const std::string& start, const std::string& scratch, Reference& reference)
        : myScratch(scratch), myReference(reference) {
        fs::copy(start, scratch, fs::copy_options::recursive);
        myChild = std::make_unique<ChildProcess>(pasteliaPath(), campaignArgs(scratch));
    }
    ~ReferencePlay() {
        myChild->writeLine("quit");
        myChild->wait();
    }
    ReferencePlay(const ReferencePlay&) = delete;
    ReferencePlay& operator=(const ReferencePlay&) = delete;

    bool record(const std::string& command) {
        const long frames = myReference.framesRun();
        if (!sendCommand(*myChild, command, myAnswer)) {
            return false;
        }
        myReference.framesBefore.push_back(frames);
        myReference.commands.push_back(command);
        myReference.during.emplace_back();
        myReference.after.push_back(readStore(myScratch).entries);
        if (myChild->takeStandardError().find(kShareLogLine) != std::string::npos) {
            myReference.shares.push_back(static_cast<int>(myReference.commands.size()) - 1);
        }
        return true;
    }

    // A wait of `frames` frames, sent as one frame at a time (the same frames on the same
    // clock) with the store recorded after each; kill runs send it whole.
    bool recordLongWait(int frames) {
        const long before = myReference.framesRun();
        std::vector<StoreEntries> states;
        for (int frame = 0; frame < frames; ++frame) {
            if (!sendCommand(*myChild, kOneFrame, myAnswer)) {
                return false;
            }
            states.push_back(readStore(myScratch).entries);
        }
        myReference.framesBefore.push_back(before);
        myReference.commands.push_back("wait " + std::to_string(frames / 60));
        myReference.after.push_back(states.back());
        states.pop_back();
        myReference.during.push_back(std::move(states));
        return true;
    }

    bool dump(nlohmann::json& scene) {
        if (!sendCommand(*myChild, "dump", myAnswer)) {
            return false;
        }
        scene = nlohmann::json::parse(myAnswer, nullptr, false);
        return true;
    }

    bool tapAt(const TapPoint& point) {
        return record("tap " + std::to_string(point.first) + " " + std::to_string(point.second));
    }

    // Taps the button showing `image`; false (with the reference's failure) when none shows.
    bool tapImage(const std::string& image) {
        nlohmann::json scene;
        if (!dump(scene)) {
            return false;
        }
        const auto point = buttonShowing(scene, image);
        if (!point) {
            myReference.failure = "no button " + image + " after " +
                                  std::to_string(myReference.commands.size()) + " commands";
            return false;
        }
        return tapAt(*point);
    }

private:
    std::string myScratch;
    Reference& myReference;
    std::unique_ptr<ChildProcess> myChild;
    std::string myAnswer;
};

bool playShareSale(ReferencePlay& play, Reference& reference, int kind) {
    static const char* const streetShares[] = {"6_Store/btn_share_books",
                                               "6_Store/btn_share_cookware",
                                               "6_Store/btn_share_foods"};
    nlohmann::json scene;
    for (int visit = 0;; ++visit) {
        if (visit == kMaxVisits) {
            reference.failure = std::to_string(kMaxVisits) + " visits drew no sale for store " +
                                std::to_string(kind);
            return false;
        }
        // The street draws on each visit; the frame after it shows what was drawn.
        if (!play.tapImage("1_Main/btn_sweets") || !play.tapImage("1_Main/btn_town") ||
            !play.record(kOneFrame) || !play.dump(scene)) {
            return false;
        }
        if (const auto share = buttonShowing(scene, streetShares[kind])) {
            if (!play.tapAt(*share) || !play.record(kOneFrame)) {
                return false;
            }
            break;
        }
    }
    if (!play.tapImage("6_Store/btn_share_twt")) {
        return false;
    }
    reference.shareCommand = static_cast<int>(reference.commands.size()) - 1;
    reference.shareFrames = reference.framesBefore.back();
    reference.saleKind = kind;
    if (std::find(reference.shares.begin(), reference.shares.end(), reference.shareCommand) ==
        reference.shares.end()) {
        reference.failure = "the share from store " + std::to_string(kind) + " was not done";
        return false;
    }
    // The first frame starts the sale time (after the screens' updates), the second shows it.
    if (!play.record(kOneFrame) || !play.record(kOneFrame) || !play.dump(scene)) {
        return false;
    }
    if (!showsImage(scene, "6_Store/obj_pricetag_discount") ||
        buttonShowing(scene, "6_Store/btn_share_twt")) {
        reference.failure = "the share from store " + std::to_string(kind) + " started no sale";
        return false;
    }
    // The frames after a purchase rebuild the store's list, which takes long; the wait in
    // which the window sells comes after them, so that kills spread over its sales.
    if (!play.tapImage("6_Store/btn_buy") || !play.record("wait 0.5") ||
        !play.recordLongWait(kSettlingFrames)) {
        return false;
    }
    reference.settlingWait = static_cast<int>(reference.commands.size()) - 1;
    return true;
}

// `count` more commands of seeded random play.
void playRandomly(ReferencePlay& play, Reference& reference, unsigned seed, int count) {
    std::mt19937 random(seed);
    const size_t end = reference.commands.size() + static_cast<size_t>(count);
    while (reference.commands.size() < end) {
        const unsigned roll = random() % 100;
        std::string command;
        if (roll < 55) {
            nlohmann::json scene;
            if (!play.dump(scene)) {
                break;
            }
            std::vector<TapPoint> buttons = enabledButtons(scene);
            // The footer's five buttons are always there; the screens' own are worth more.
            std::vector<TapPoint> onScreen;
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
            if (!play.recordLongWait(60 * static_cast<int>(1 + random() % 4))) {
                break;
            }
            command.clear();
        } else if (roll < 88) {
            command = "clock +" + std::to_string(30 + random() % 3600);
        } else if (roll < 94) {
            command = "key back";
        } else {
            if (!play.record("background")) {
                break;
            }
            command = "foreground";
        }
        if (!command.empty() && !play.record(command)) {
            break;
        }
    }
}

// Marks where the random part shared outside a known sale time.
void settleShares(Reference& reference) {
    for (const int k : reference.shares) {
        const long frames = reference.framesBefore[static_cast<size_t>(k)];
        if (k != reference.shareCommand && reference.saleAt(frames + 1).kind == StoreSale::NONE) {
            reference.unsureFrom = frames;
            return;
        }
    }
}

// Every step of the reference through the ledger, the frames of long waits one by one.
void keepTheLedger(Reference& reference) {
    for (size_t k = 1; k < reference.after.size(); ++k) {
        const StoreEntries* before = &reference.after[k - 1];
        long frames = reference.framesBefore[k];
        for (const StoreEntries& frame : reference.during[k]) {
            reference.ledger.step(*before, frame, reference.commands[k],
                                  reference.saleAt(++frames));
            before = &frame;
        }
        reference.ledger.step(
            *before, reference.after[k], reference.commands[k],
            reference.saleAt(reference.framesBefore[k] + framesOf(reference.commands[k])));
        const int money = moneyOf(reference.after[k - 1]);
        const int now = moneyOf(reference.after[k]);
        reference.moneyDrops += now < money ? 1 : 0;
        reference.moneyRises += now > money ? 1 : 0;
    }
}

}  // namespace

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

std::vector<std::string> campaignArgs(const std::string& dataDir) {
    return {"--headless", "--control",  "--data-dir", dataDir,
            "--clock",    "1700000000", "--seed",     "7"};
}

bool sendCommand(ChildProcess& child, const std::string& command, std::string& answer) {
    child.takeStandardError();  // the log is not checked here; a full pipe would stop the game
    child.writeLine(command);
    return child.readLine(answer, 60.0);
}

bool isLongWait(const std::string& command) {
    return command.rfind("wait ", 0) == 0 && command != kOneFrame;
}

int moneyOf(const StoreEntries& entries) {
    const auto found = entries.find(ShopKeys::MONEY);
    return found == entries.end() ? kRichStartMoney : std::atoi(found->second.second.c_str());
}

long Reference::framesRun() const {
    return commands.empty() ? 0 : framesBefore.back() + framesOf(commands.back());
}

SaleTime Reference::saleAt(long frames) const {
    if (unsureFrom >= 0 && frames > unsureFrom) {
        return {StoreSale::NONE, false};
    }
    const long since = shareFrames < 0 ? 0 : frames - shareFrames;
    if (since < 1 || since >= kSaleFrames + kSaleEndMargin) {
        return {};
    }
    return since <= kSaleFrames - kSaleEndMargin ? SaleTime{saleKind, true}
                                                 : SaleTime{StoreSale::NONE, false};
}

Reference playReference(const std::string& start, const std::string& scratch, int saleKind,
                        unsigned seed, int randomCommands) {
    Reference reference;
    {
        ReferencePlay play(start, scratch, reference);
        if (!play.record("wait 4")) {  // the splash, then the main scene
            return reference;
        }
        if (saleKind != StoreSale::NONE && !playShareSale(play, reference, saleKind)) {
            return reference;
        }
        reference.scripted = static_cast<int>(reference.commands.size());
        playRandomly(play, reference, seed, randomCommands);
    }
    settleShares(reference);
    keepTheLedger(reference);
    return reference;
}

}  // namespace e2e
