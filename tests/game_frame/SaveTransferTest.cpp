/*
 * Exports a filled settings store to a JSON file through host::SaveTransfer and imports it again,
 * checking the round trip, values at their limits and the refusal of damaged files. SetUp stores
 * signed values through DataManager and plain ones through UserDefault. The refusal cases edit the
 * exported text, then expect importSave to return false, name the cause in its message and leave
 * the store alone. Export and import work on the same store, so the tests take its entries
 * beforehand and compare them afterwards.
 */
#include "host/SaveTransfer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "FrameTestSupport.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"

namespace {

class SaveTransferTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        DataManager& data = *DataManager::getInstance();
        data.saveData("KEY_MONEY", 2000);
        data.saveData("KEY_DEBT", -3000000);
        data.saveData("KEY_RATE", 0.1f);
        // Neither 0.1f nor a third has an exact decimal or binary form that is short, so the round
        // trip shows whether the stored text keeps enough digits.
        data.saveData("KEY_SCALE", 1.0 / 3.0);
        data.saveData("KEY_FLAG", true);
        data.saveData("KEY_LIST", "1,2,3");
        store().setBoolForKey("KEY_SOUND", false);
        store().setIntegerForKey("device_id", 42);
        store().flush();
    }
    engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string exportToFile() {
        const std::string file = folder() + "/backup.json";
        std::string message;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a string.
        EXPECT_TRUE(host::SaveTransfer::exportSave(file, message)) << message;
        return file;
    }
};

TEST_F(SaveTransferTest, ExportThenImportRestoresEveryKey) {
    const auto before = store().entries();
    const std::string file = exportToFile();
    // The player goes on playing; importing the backup brings the old state back.
    DataManager::getInstance()->saveData("KEY_MONEY", 1);
    // This key is not in the backup, so the comparison with the earlier entries also proves that
    // an import replaces the store and does not merge into it.
    store().setStringForKey("NEW_KEY", "x");
    store().flush();
    std::string message;
    ASSERT_TRUE(host::SaveTransfer::importSave(file, message)) << message;
    EXPECT_EQ(store().entries(), before);
    // The comparison before this one sees the store in memory; reopening it from the folder shows
    // that the import also reached the disk.
    engine::UserDefault::reopen(folder());
    EXPECT_EQ(store().entries(), before);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_MONEY", 0), 2000);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_RATE", 0.0f), 0.1f);
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;  // exported text → damaged text
    // A part of the message that must appear, so that a case fails if the file is refused for some
    // other reason.
    std::string expectedFragment;
};

// Changes only the first occurrence. If the text is not found, it comes back unchanged, which the
// refusal test catches with its "did not apply" check.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The exported document with one entry set (a signed one is signed as the game would).
std::string withEntry(const std::string& text, const std::string& key, const std::string& type,
                      const std::string& value, bool sign = false) {
    // Sets or overwrites one entry. Without sign, an existing KEY_SHA1-style companion entry stays
    // as it was; with sign, the companion is rewritten to match the new value.
    nlohmann::json document = nlohmann::json::parse(text);
    document["entries"][key] = {{"type", type}, {"value", value}};
    if (sign) {
        document["entries"][key + "_SHA1"] = {{"type", "string"},
                                              {"value", DataManager::signatureOf(key, value)}};
    }
    return document.dump(1, '\t');
}

class SaveTransferRefusalTest : public SaveTransferTest,
                                public ::testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(
    Files, SaveTransferRefusalTest,
    ::testing::Values(
        Damage{"EditedMoney",
               [](const std::string& text) { return replaced(text, "\"2000\"", "\"9999\""); },
               "KEY_MONEY"},
        Damage{"EditedList",
               [](const std::string& text) { return replaced(text, "1,2,3", "1,2,4"); },
               "KEY_LIST"},
        Damage{"MoneyAsText",
               [](const std::string& text) {
                   // Matches the exact layout of the export: tab indentation and type before
                   // value. If that layout changes, the text is no longer found and the case stops
                   // with "did not apply".
                   return replaced(text, "\"type\": \"int\",\n\t\t\t\"value\": \"2000\"",
                                   "\"type\": \"int\",\n\t\t\t\"value\": \"2000x\"");
               },
               "KEY_MONEY"},
        Damage{"NotJson", [](const std::string&) { return std::string("money=9999999"); },
               "not JSON"},
        Damage{"Empty", [](const std::string&) { return std::string(); }, "not JSON"},
        Damage{"WrongShape", [](const std::string&) { return std::string("[1,2,3]"); }, "not JSON"},
        Damage{
            "OtherFormat",
            [](const std::string& text) { return replaced(text, "pastelia-save", "other-save"); },
            "version"},
        Damage{"ValueNotText",
               [](const std::string& text) {
                   return replaced(text, "\"value\": \"1,2,3\"", "\"value\": 5");
               },
               "malformed"},
        Damage{"UnknownType",
               [](const std::string& text) {
                   // Only the first bool entry is changed, and the expected fragment relies on
                   // that being KEY_FLAG and not KEY_SOUND.
                   return replaced(text, "\"type\": \"bool\"", "\"type\": \"blob\"");
               },
               "KEY_FLAG"},
        Damage{"UnknownPlainKey",
               [](const std::string& text) { return withEntry(text, "CHEAT", "int", "1"); },
               "CHEAT is an unknown key"},
        Damage{"SignatureWithoutItsValue",
               [](const std::string& text) {
                   // 40 characters is the length of a SHA-1 digest in hex, so the text has the
                   // right form, but there is no KEY_GONE for it to belong to.
                   return withEntry(text, "KEY_GONE_SHA1", "string", std::string(40, 'a'));
               },
               "KEY_GONE_SHA1 is an unknown key"},
        Damage{"HugeWindow",
               [](const std::string& text) {
                   return withEntry(text, "WINDOW_WIDTH", "int", "2147483647");
               },
               "WINDOW_WIDTH is out of range"},
        Damage{"SoundAsNumber",
               [](const std::string& text) { return withEntry(text, "KEY_SOUND", "int", "7"); },
               "KEY_SOUND is of type int, where bool is expected"},
        Damage{"SoundNeitherOnNorOff",
               [](const std::string& text) { return withEntry(text, "KEY_SOUND", "bool", "2"); },
               "KEY_SOUND is out of range"},
        Damage{"DialogTimeBeforeTheClock",
               [](const std::string& text) {
                   return withEntry(text, "DIALOG_FB_LAST_TIME", "int", "-5");
               },
               "DIALOG_FB_LAST_TIME is out of range"},
        Damage{"TwentyMegabyteLink",
               [](const std::string& text) {
                   return withEntry(text, "HOUSE_ADS_LINK", "string", std::string(20 << 20, 'x'));
               },
               "more than the 64 KiB"},
        Damage{"SignedValueJustOver64KiB",
               [](const std::string& text) {
                   // 65537 is 64 * 1024 + 1, one byte over the limit. The entry is correctly
                   // signed, so the size alone must cause the refusal.
                   return withEntry(text, "KEY_NAME", "string", std::string(65537, 'x'), true);
               },
               "KEY_NAME is 65537 bytes"},
        Damage{"CorrectlySignedMoneyOutOfRange",
               [](const std::string& text) {
                   // 1099511627776 is 2 to the power of 40, far beyond a 32-bit int. A valid
                   // signature does not excuse a value from the range check.
                   return withEntry(text, "KEY_MONEY", "int", "1099511627776", true);
               },
               "KEY_MONEY is out of range"},
        Damage{"CorrectlySignedRateNotFinite",
               [](const std::string& text) {
                   // The largest float is about 3.4e38, so 1e39 has no finite float value.
                   return withEntry(text, "KEY_RATE", "float", "1e39", true);
               },
               "KEY_RATE is out of range"},
        Damage{"BadSignature",
               [](const std::string& text) {
                   // Signs 2001 and then changes the value to 2002, leaving a well-formed
                   // signature that belongs to another number.
                   std::string edited = withEntry(text, "KEY_MONEY", "int", "2001", true);
                   return replaced(edited, "\"2001\"", "\"2002\"");
               },
               "KEY_MONEY does not match its signature"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(SaveTransferRefusalTest, RefusesAndLeavesTheStoreUnchanged) {
    const std::string file = exportToFile();
    const std::string damaged = GetParam().apply(read(file));
    // Without this check, an edit that found nothing to change would leave a good file, and the
    // failure below would point at the import instead of at the test.
    ASSERT_NE(damaged, read(file)) << "the damage did not apply";
    std::ofstream(file, std::ios::trunc) << damaged;
    const auto before = store().entries();
    std::string message;
    EXPECT_FALSE(host::SaveTransfer::importSave(file, message));
    EXPECT_NE(message.find(GetParam().expectedFragment), std::string::npos) << message;
    // The whole store is compared, so an import that wrote some entries before meeting the bad one
    // would fail here.
    EXPECT_EQ(store().entries(), before);
}

// The largest values the game itself keeps still import: the limits refuse only what the game
// never writes.
TEST_F(SaveTransferTest, ValuesAtTheirLimitsImport) {
    // Exactly 65536 bytes, one fewer than the value the refusal table expects to be turned down.
    DataManager::getInstance()->saveData("KEY_NAME", std::string(64 * 1024, 'n'));
    store().setStringForKey("HOUSE_ADS_LINK", std::string(64 * 1024, 'l'));
    store().setIntegerForKey("WINDOW_X", -32768);
    store().setIntegerForKey("WINDOW_WIDTH", 32767);
    // Larger than 2147483647, the most a 32-bit int can hold, hence the 64-bit setter.
    store().setInteger64ForKey("DIALOG_ADS_LAST_TIME", 2208988800);  // 2040
    // A negative number is valid for this key, unlike the dialog times, where the refusal table
    // has -5 turned down.
    store().setIntegerForKey("HOUSE_ADS_FREQ", -1);
    store().flush();
    const auto before = store().entries();
    const std::string file = exportToFile();
    std::string message;
    ASSERT_TRUE(host::SaveTransfer::importSave(file, message)) << message;
    EXPECT_EQ(store().entries(), before);
}

TEST_F(SaveTransferTest, AMissingFileIsRefused) {
    std::string message;
    EXPECT_FALSE(host::SaveTransfer::importSave(folder() + "/nothing.json", message));
    EXPECT_NE(message.find("cannot be read"), std::string::npos);
}

TEST_F(SaveTransferTest, ExportToAnUnwritablePlaceFails) {
    std::string message;
    // The parent folders do not exist and exportSave does not create them, so opening the file for
    // writing fails.
    EXPECT_FALSE(host::SaveTransfer::exportSave(folder() + "/no/such/folder/x.json", message));
    EXPECT_NE(message.find("cannot write"), std::string::npos);
}

}  // namespace
