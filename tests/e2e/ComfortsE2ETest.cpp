// The player comforts through the built program's control protocol: the window's keys 1 to 5
// choose the footer's screens; Escape closes each panel shown over a screen as its close button
// would (what can be pressed afterwards is what could be pressed before it opened); a buy with
// too little money says how much is missing and changes nothing in the store; and after two
// hours away the away summary names the count and the sum of the sweets sold, which the store
// exported afterwards agrees with; and Undo after help's reset puts the window back exactly,
// as the store exported afterwards shows.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/ControlPlayer.h"
#include "frame/DataManager.h"

namespace {

using e2e::ChildProcess;
using e2e::ControlPlayer;
using e2e::TemporaryFolder;
using Json = ControlPlayer::Json;

constexpr long long START_CLOCK = 1700000000;

// A save of signed settings (ints and texts), in the format --import-save reads.
std::string saveFileOf(const std::vector<std::pair<std::string, std::string>>& texts,
                       const std::vector<std::pair<std::string, int>>& ints) {
    nlohmann::json entries = nlohmann::json::object();
    auto add = [&](const std::string& key, const std::string& type, const std::string& text) {
        entries[key] = {{"type", type}, {"value", text}};
        entries[DataManager::signatureKeyOf(key)] = {
            {"type", "string"}, {"value", DataManager::signatureOf(key, text)}};
    };
    for (const auto& [key, value] : ints) {
        add(key, "int", DataManager::textOf(value));
    }
    for (const auto& [key, value] : texts) {
        add(key, "string", value);
    }
    return nlohmann::json{{"format", "pastelia-save"}, {"version", 1}, {"entries", entries}}.dump();
}

class Comforts : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::pair<std::string, int>> ints = {
            {"KEY_MONEY", 100}, {"KEY_BUY_FIRST_BOOK", 1}, {"KEY_OPENING_FLAG", 2}};
        for (int key : {1, 3, 5, 8, 10, 14, 16, 20}) {
            ints.emplace_back("KEY_TUTORIAL_FLAG_" + std::to_string(key), 1);
        }
        // Three sweets in the window (150, 150 and 8,470), each selling ten minutes after the
        // start's clock.
        const std::string record = std::to_string(START_CLOCK) + ":600;600";
        myWindow = {{"KEY_HOW_MANY_PRODUCT_IN_STORE", "1,1,2"},
                    {"KEY_PRODUCT_PRODUCE_SAVED_TIME_1", record},
                    {"KEY_PRODUCT_PRODUCE_SAVED_TIME_2", record},
                    {"KEY_PRODUCT_PRODUCE_SAVED_TIME_3", record}};
        myFolder.write("save.json", saveFileOf(myWindow, ints));
        ChildProcess in(e2e::pasteliaPath(), {"--data-dir", myFolder.file("data"), "--import-save",
                                              myFolder.file("save.json")});
        ASSERT_EQ(in.wait(), 0) << in.standardError();
        myPlayer = std::make_unique<ControlPlayer>(std::vector<std::string>{
            "--data-dir", myFolder.file("data"), "--clock", std::to_string(START_CLOCK), "--seed",
            "7", "--lang", "ja", "--size", "640x1136"});
        ASSERT_TRUE(myPlayer->started());
        myPlayer->wait(4.0);
    }

    // The images of the buttons that can be seen now.
    std::multiset<std::string> buttons() {
        std::multiset<std::string> seen;
        for (const Json& node : myPlayer->visibleNodes()) {
            if (ControlPlayer::textOf(node, "kind") == "MenuItemImage") {
                seen.insert(ControlPlayer::textOf(node, "image"));
            }
        }
        return seen;
    }
    bool anyTextHolds(const std::string& words) {
        for (const Json& node : myPlayer->visibleNodes()) {
            if (ControlPlayer::textOf(node, "text").find(words) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void key(const std::string& name) {
        EXPECT_EQ(myPlayer->ask("key " + name), "ok");
        myPlayer->wait(0.6);
    }
    // Opens a panel with the button `opener` and closes it with Escape.
    void escapeCloses(const std::string& opener) {
        SCOPED_TRACE(opener);
        const std::multiset<std::string> before = buttons();
        ASSERT_TRUE(myPlayer->tapImage(opener, 0.6)) << "no " << opener;
        EXPECT_NE(buttons(), before) << "the panel did not open";
        key("escape");
        EXPECT_EQ(buttons(), before) << "Escape did not close the panel";
    }
    // Quits the game and exports its store: the entries, or an empty object.
    nlohmann::json exportedEntries() {
        EXPECT_EQ(myPlayer->quit(), 0) << myPlayer->standardError();
        myPlayer.reset();
        ChildProcess out(e2e::pasteliaPath(), {"--data-dir", myFolder.file("data"), "--export-save",
                                               myFolder.file("out.json")});
        EXPECT_EQ(out.wait(), 0) << out.standardError();
        std::ifstream saved(myFolder.file("out.json"));
        const nlohmann::json after = nlohmann::json::parse(saved, nullptr, false);
        const auto entries = after.find("entries");
        return entries == after.end() ? nlohmann::json::object() : *entries;
    }
    static std::string valueOf(const nlohmann::json& entries, const std::string& key) {
        return entries.contains(key) ? entries[key]["value"].get<std::string>() : "(none)";
    }
    int exportedMoney() {
        const nlohmann::json entries = exportedEntries();
        return entries.contains("KEY_MONEY") ? std::stoi(valueOf(entries, "KEY_MONEY")) : -1;
    }
    // The sweets drawn in the shop window now.
    int sweetPictures() {
        int pictures = 0;
        for (const Json& node : myPlayer->visibleNodes()) {
            pictures += ControlPlayer::textOf(node, "image").rfind("5_Sweets/sweets_", 0) == 0;
        }
        return pictures;
    }

    TemporaryFolder myFolder;
    std::unique_ptr<ControlPlayer> myPlayer;
    std::vector<std::pair<std::string, std::string>> myWindow;  // the saved window, as imported
};

TEST_F(Comforts, KeysPanelsNotesAndTheAwaySummary) {
    // 1 to 5: the footer's screens, left to right.
    const std::vector<std::pair<std::string, std::string>> screens = {
        {"5", "8_Myoffice/btn_help"},
        {"3", "3_Farm/btn_foodconfirmation"},
        {"4", "6_Store/btn_visiting_l"},
        {"2", "2_Recipe/btn_cookingstart"},
        {"1", "1_Main/btn_sales_confirmation"}};
    for (const auto& [digit, mark] : screens) {
        key(digit);
        EXPECT_TRUE(myPlayer->find(mark).is_object()) << "key " << digit << " showed no " << mark;
    }

    // Escape closes each panel as its close button would.
    escapeCloses("1_Main/btn_sales_confirmation");
    key("2");
    escapeCloses("2_Recipe/btn_recipeconfirmation");
    escapeCloses("2_Recipe/btn_cookmethod_select");
    escapeCloses("2_Recipe/btn_foodselect_base_l");
    key("3");
    escapeCloses("3_Farm/btn_foodconfirmation");
    key("5");
    escapeCloses("8_Myoffice/btn_help");
    escapeCloses("8_Myoffice/btn_made_sweets_file");
    escapeCloses("8_Myoffice/btn_payment");
    key("4");
    escapeCloses("6_Store/btn_visiting_l");

    // A buy with too little money: the note, and nothing bought.
    ASSERT_TRUE(myPlayer->tapImage("6_Store/btn_visiting_l", 0.6));
    ASSERT_TRUE(myPlayer->tapImage("6_Store/btn_buy", 0.3));
    EXPECT_TRUE(anyTextHolds("足りません")) << "no note of the missing money";
    key("escape");

    // Two hours away: the three sweets sold while away, told on return.
    EXPECT_EQ(myPlayer->ask("background"), "ok");
    EXPECT_EQ(myPlayer->ask("clock +7200"), "ok");
    EXPECT_EQ(myPlayer->ask("foreground"), "ok");
    myPlayer->wait(1.0);
    std::string summary;
    for (const Json& node : myPlayer->visibleNodes()) {
        if (ControlPlayer::textOf(node, "kind") == "AwayPanel") {
            summary = ControlPlayer::textOf(node, "text");
        }
    }
    EXPECT_NE(summary.find("3個"), std::string::npos) << summary;
    EXPECT_NE(summary.find("8,770円"), std::string::npos) << summary;
    key("escape");
    EXPECT_FALSE(anyTextHolds("3個")) << "Escape left the summary up";

    // The store agrees: the start's 100 and the three sales, no purchase.
    EXPECT_EQ(exportedMoney(), 100 + 150 + 150 + 8470);
}

TEST_F(Comforts, UndoAfterResetRestoresTheWindowExactly) {
    ASSERT_EQ(sweetPictures(), 3);
    key("5");
    ASSERT_TRUE(myPlayer->tapImage("8_Myoffice/btn_help", 0.6));
    ASSERT_TRUE(myPlayer->tapImage("9_Help/btn_notselling_bug_help"));
    ASSERT_TRUE(myPlayer->tapImage("9_Help/btn_reset", 0.6));
    EXPECT_TRUE(anyTextHolds("片付けました")) << "no offer to undo the reset";

    // The offer goes along to the shop window, emptied by the reset.
    key("1");
    EXPECT_EQ(sweetPictures(), 0);
    Json undo;
    for (const Json& node : myPlayer->visibleNodes()) {
        if (ControlPlayer::textOf(node, "text") == "元に戻す") {
            undo = node;
        }
    }
    ASSERT_TRUE(myPlayer->tap(undo, 0.6)) << "no Undo button";
    EXPECT_EQ(sweetPictures(), 3) << "the window did not draw the sweets put back";
    EXPECT_FALSE(anyTextHolds("片付けました")) << "the offer stayed after the undo";

    // The store holds the window as it was imported: the list and every record.
    const nlohmann::json entries = exportedEntries();
    for (const auto& [key, value] : myWindow) {
        EXPECT_EQ(valueOf(entries, key), value) << key;
    }
    EXPECT_FALSE(entries.contains("KEY_PRODUCT_PRODUCE_SAVED_TIME_4")) << "written past the window";
    EXPECT_EQ(valueOf(entries, "KEY_MONEY"), "100") << "the reset or its undo sold something";
}

}  // namespace
