/*
 * Checks that a save can be exported to a JSON file and imported again, and that a damaged file is
 * refused without touching the store. The fixture fills the shared store with values of several
 * types, partly through DataManager and partly through UserDefault directly. Tests export that
 * state, change either the store or the file, import, and compare the complete set of entries with
 * a copy taken beforehand. Failures are told apart by a fragment of the message.
 */
#include "host/SaveTransfer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FrameTestSupport.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"

namespace {

class SaveTransferTest : public FrameTest {
protected:
    // Covers int, float, double, bool and text values. 0.1f and 1.0 / 3.0 have no exact short
    // decimal form, so careless rounding in the exported text would show up as a changed entry.
    void SetUp() override {
        FrameTest::SetUp();
        DataManager& data = *DataManager::getInstance();
        data.saveData("KEY_MONEY", 2000);
        data.saveData("KEY_DEBT", -3000000);
        data.saveData("KEY_RATE", 0.1f);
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
    // Uses EXPECT because the ASSERT macros return without a value and so cannot be used in a
    // function that returns a string.
    std::string exportToFile() {
        const std::string file = folder() + "/backup.json";
        std::string message;
        EXPECT_TRUE(host::SaveTransfer::exportSave(file, message)) << message;
        return file;
    }
};

TEST_F(SaveTransferTest, ExportThenImportRestoresEveryKey) {
    const auto before = store().entries();
    const std::string file = exportToFile();
    // The player goes on playing; importing the backup brings the old state back.
    DataManager::getInstance()->saveData("KEY_MONEY", 1);
    // A key the backup does not hold. The comparison with `before` passes only if importing
    // removes it, so an import replaces the store and does not merge into it.
    store().setStringForKey("NEW_KEY", "x");
    store().flush();
    std::string message;
    ASSERT_TRUE(host::SaveTransfer::importSave(file, message)) << message;
    EXPECT_EQ(store().entries(), before);
    // Reopening the store from its folder shows that the imported state was saved, not just held
    // in memory.
    engine::UserDefault::reopen(folder());
    EXPECT_EQ(store().entries(), before);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_MONEY", 0), 2000);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_RATE", 0.0f), 0.1f);
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;  // exported text → damaged text
    std::string expectedFragment;
};

// Changes the first match only, and returns the text as it was when `from` is absent; the refusal
// test checks for that.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class SaveTransferRefusalTest : public SaveTransferTest,
                                public ::testing::WithParamInterface<Damage> {};

// The edited money and list remain well-formed values of the right type, yet they must be refused
// with the key named. So the import has to notice a changed value, not just a broken format.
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
                   // The pattern spans two lines, so it depends on the export's exact layout, with
                   // type before value and three tabs of indent.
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
                   // The number 5 is valid JSON, but values must be written as text whatever their
                   // type.
                   return replaced(text, "\"value\": \"1,2,3\"", "\"value\": 5");
               },
               "malformed"},
        Damage{"UnknownType",
               [](const std::string& text) {
                   // Only the first bool entry changes, so the expected KEY_FLAG must come before
                   // any other bool in the export.
                   return replaced(text, "\"type\": \"bool\"", "\"type\": \"blob\"");
               },
               "KEY_FLAG"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(SaveTransferRefusalTest, RefusesAndLeavesTheStoreUnchanged) {
    const std::string file = exportToFile();
    const std::string damaged = GetParam().apply(read(file));
    // Without this check, a change in the export's layout would leave the file intact, and the
    // failure below would point at the import instead of the case.
    ASSERT_NE(damaged, read(file)) << "the damage did not apply";
    std::ofstream(file, std::ios::trunc) << damaged;
    // Taken after the export and before the import, so any difference comes from the refused
    // import.
    const auto before = store().entries();
    std::string message;
    EXPECT_FALSE(host::SaveTransfer::importSave(file, message));
    EXPECT_NE(message.find(GetParam().expectedFragment), std::string::npos) << message;
    EXPECT_EQ(store().entries(), before);
}

TEST_F(SaveTransferTest, AMissingFileIsRefused) {
    std::string message;
    EXPECT_FALSE(host::SaveTransfer::importSave(folder() + "/nothing.json", message));
    EXPECT_NE(message.find("cannot be read"), std::string::npos);
}

// The parent folders do not exist, and the export is expected to fail with a message rather than
// create them.
TEST_F(SaveTransferTest, ExportToAnUnwritablePlaceFails) {
    std::string message;
    EXPECT_FALSE(host::SaveTransfer::exportSave(folder() + "/no/such/folder/x.json", message));
    EXPECT_NE(message.find("cannot write"), std::string::npos);
}

}  // namespace
