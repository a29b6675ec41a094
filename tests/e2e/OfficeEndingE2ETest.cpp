// The whole arc's end, played by the built program: a saved game with enough money is
// imported, a headless script goes to the office, types the debt into the payment field and
// presses OK, and the ending shows. The exported store afterwards holds the payment and the
// end flag.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/ChildProcess.h"
#include "frame/DataManager.h"

namespace {

using e2e::ChildProcess;
using e2e::TemporaryFolder;

// A save file of signed int settings, in the format --import-save reads.
std::string saveFileOf(const std::vector<std::pair<std::string, int>>& settings) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : settings) {
        const std::string text = DataManager::textOf(value);
        entries[key] = {{"type", "int"}, {"value", text}};
        entries[DataManager::signatureKeyOf(key)] = {
            {"type", "string"}, {"value", DataManager::signatureOf(key, text)}};
    }
    return nlohmann::json{{"format", "pastelia-save"}, {"version", 1}, {"entries", entries}}.dump();
}

int exportedInt(const nlohmann::json& save, const std::string& key) {
    const auto entries = save.find("entries");
    if (entries == save.end() || !entries->contains(key)) {
        return -1;
    }
    return std::stoi((*entries)[key]["value"].get<std::string>());
}

TEST(OfficeEndingRun, AnImportedGameWithEnoughMoneyPaysOffItsDebtAndSeesTheEnding) {
    TemporaryFolder folder;
    std::vector<std::pair<std::string, int>> settings = {
        {"KEY_MONEY", 3500000}, {"KEY_DEBT_VALUE", 3000000}, {"KEY_BUY_FIRST_BOOK", 1},
        {"KEY_OPENING_FLAG", 2}};
    for (int key : {1, 3, 5, 8, 10, 14, 16, 20}) {
        settings.emplace_back("KEY_TUTORIAL_FLAG_" + std::to_string(key), 1);
    }
    folder.write("save.json", saveFileOf(settings));
    ChildProcess in(e2e::pasteliaPath(),
                    {"--data-dir", folder.file("data"), "--import-save", folder.file("save.json")});
    ASSERT_EQ(in.wait(), 0) << in.standardError();

    // 640 x 1136: the footer's office button, the payment button right of the debt panel, the
    // entry field and OK in the dialog at the screen's centre + 100.
    folder.write("pay.txt",
                 "wait 4\n"
                 "tap 550 160\nwait 0.5\n"
                 "shot " + folder.file("office.png") + "\n"
                 "tap 535 796\nwait 0.2\n"
                 "tap 320 668\ntext 3000000\nwait 0.2\n"
                 "shot " + folder.file("payment.png") + "\n"
                 "tap 320 523\nwait 5\n"
                 "shot " + folder.file("ending.png") + "\n"
                 "quit\n");
    ChildProcess play(e2e::pasteliaPath(),
                      {"--headless", "--data-dir", folder.file("data"), "--clock", "1700000000",
                       "--seed", "7", "--script", folder.file("pay.txt")});
    ASSERT_EQ(play.wait(120.0), 0) << play.standardError();

    ChildProcess out(e2e::pasteliaPath(),
                     {"--data-dir", folder.file("data"), "--export-save", folder.file("out.json")});
    ASSERT_EQ(out.wait(), 0) << out.standardError();
    std::ifstream saved(folder.file("out.json"));
    const nlohmann::json after = nlohmann::json::parse(saved, nullptr, false);
    ASSERT_FALSE(after.is_discarded());
    EXPECT_EQ(exportedInt(after, "KEY_MONEY"), 500000);
    EXPECT_EQ(exportedInt(after, "KEY_DEBT_VALUE"), 0);
    EXPECT_EQ(exportedInt(after, "KEY_END_FLAG"), 1);
    for (const char* shot : {"office.png", "payment.png", "ending.png"}) {
        EXPECT_TRUE(std::ifstream(folder.file(shot)).good()) << shot;
    }
}

}  // namespace
