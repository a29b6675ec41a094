#pragma once
// The reference run of the kill campaign (e2e/KillCampaignTest.cpp): a seeded game played
// through the control protocol, with the store recorded after every answered command and, in
// waits of several frames, after every frame. Kill runs replay its commands; its store records
// are what a killed store must equal.
//
// A reference from the new game's rich start is random play alone. One of the share-sale
// campaign first visits the street until the seeded draw offers a sale for its store, opens
// that store by the street's share button, shares from it (the next frame starts the
// 300-second sale time), buys the store's first row and waits 20 s while the window's sweets
// sell; its random play follows, inside the sale time.

#include <string>
#include <vector>

#include "e2e/ChildProcess.h"
#include "e2e/MoneyLedger.h"
#include "host/SaveTransfer.h"

namespace e2e {

using StoreEntries = host::SaveTransfer::Entries;

constexpr int kRichStartMoney = 5000000;
constexpr int kStartDebt = 3000000;

// The store as the next start of the game would find it, and whether SQLite finds it sound.
struct StoreState {
    bool sound = false;
    StoreEntries entries;
};
StoreState readStore(const std::string& dataDir);

// The campaign's program arguments (its seed and clock) on a data folder.
std::vector<std::string> campaignArgs(const std::string& dataDir);
// Sends one command and reads its answer; false when none comes.
bool sendCommand(ChildProcess& child, const std::string& command, std::string& answer);
bool isLongWait(const std::string& command);
int moneyOf(const StoreEntries& entries);

struct Reference {
    std::vector<std::string> commands;
    std::vector<StoreEntries> after;
    // For a wait of several frames the store after each of its frames but the last.
    std::vector<std::vector<StoreEntries>> during;
    std::vector<long> framesBefore;  // frames run before each command
    std::vector<int> shares;         // the commands in which the game shared
    // The share sale: the share from the drawn store, the frames run before it and the
    // store's kind (-1 without one), and the wait in which the window sells.
    int shareCommand = -1;
    long shareFrames = -1;
    int saleKind = -1;
    int settlingWait = -1;
    // From these frames on the sale time is not known: a share the campaign did not script
    // may have started one.
    long unsureFrom = -1;
    std::string failure;  // why the scripted part could not be played
    MoneyLedger ledger{kRichStartMoney, kStartDebt};
    int moneyDrops = 0;  // commands after which the money was lower: purchases, payments
    int moneyRises = 0;  // sales

    int scripted = 0;     // commands played before the random part

    long framesRun() const;
    // The sale time after `frames` frames: it starts with the first frame after the share.
    SaleTime saleAt(long frames) const;
};

// Plays a reference from a copy of `start` in `scratch`: the share sale of store `saleKind`
// first unless it is -1, then `randomCommands` commands of play drawn with `seed`; then keeps
// its ledger.
Reference playReference(const std::string& start, const std::string& scratch, int saleKind,
                        unsigned seed, int randomCommands);

}  // namespace e2e
