/*
 * These tests pin down how DataManager guards saved values: next to a value it stores a SHA1
 * signature under the key plus "_SHA1", and loading hands back the caller's default when the two
 * disagree. Tests save through DataManager, then read or alter the underlying UserDefault store
 * directly to play the part of an outside edit. The expected signatures are computed here from the
 * salt and SHA1 alone, so a change to the signed text or the salt's position shows up as a
 * failure. Both sides share the store that the fixture reopens in a fresh folder before a test.
 */
#include "frame/DataManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "FrameTestSupport.h"
#include "engine/services/UserDefault.h"
#include "frame/BuildSettings.h"
#include "frame/SHA1.h"

namespace {

// The signature computed from its definition, independently of DataManager.
std::string expectedSignature(const std::string& signedText) {
    SHA1 sha;
    // The key and value text come first and the salt last, with no separators: 5 under KEY_MONEY
    // hashes "KEY_MONEY5" followed by the salt.
    const std::string message = signedText + BuildSettings::SETTINGS_SALT;
    sha.addBytes(message.data(), message.size());
    const SHA1::Digest digest = sha.getDigest();
    std::string hex;
    for (unsigned char byte : digest) {
        // Two hex digits plus the terminating null. The zero padding matters: byte 0x0f must give
        // "0f", not "f", or the signature loses its fixed length.
        char two[3];
        std::snprintf(two, sizeof two, "%02x", byte);
        hex += two;
    }
    return hex;
}

class DataManagerTest : public FrameTest {
protected:
    engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    DataManager& data() { return *DataManager::getInstance(); }
    std::string storedSignature(const std::string& key) {
        // The fallback cannot equal a hex digest, so a signature that was never written fails a
        // comparison instead of passing as an empty string.
        return store().getStringForKey(key + "_SHA1", "<absent>");
    }
};

TEST_F(DataManagerTest, SavingMoneyStoresTheIntAndItsSignature) {
    data().saveData("KEY_MONEY", 5);
    EXPECT_EQ(store().getIntegerForKey("KEY_MONEY", -1), 5);
    EXPECT_EQ(storedSignature("KEY_MONEY"), expectedSignature("KEY_MONEY5"));
    EXPECT_EQ(data().loadData("KEY_MONEY", 0), 5);
}

// One way of saving under the key "K" and the text its signature must cover. The literal in the
// lambda picks the saveData overload, so its type (0.5f against 0.0001) is part of the case.
struct TextForm {
    const char* name;
    std::function<void(DataManager&)> save;
    std::string signedText;
};

class DataManagerTextFormTest : public DataManagerTest,
                                public ::testing::WithParamInterface<TextForm> {};

// The floating-point cases fix a six-significant-digit form: 1234567 is signed as "1.23457e+06"
// and 0.00001 as "1e-05". Changing that form would invalidate signatures already stored.
INSTANTIATE_TEST_SUITE_P(
    EveryType, DataManagerTextFormTest,
    ::testing::Values(
        TextForm{"NegativeInt", [](DataManager& d) { d.saveData("K", -300); }, "K-300"},
        TextForm{"IntMin", [](DataManager& d) { d.saveData("K", INT_MIN); }, "K-2147483648"},
        TextForm{"BoolTrue", [](DataManager& d) { d.saveData("K", true); }, "K1"},
        TextForm{"BoolFalse", [](DataManager& d) { d.saveData("K", false); }, "K0"},
        TextForm{"Text", [](DataManager& d) { d.saveData("K", "1,2,3"); }, "K1,2,3"},
        TextForm{"EmptyText", [](DataManager& d) { d.saveData("K", std::string()); }, "K"},
        TextForm{"FloatHalf", [](DataManager& d) { d.saveData("K", 0.5f); }, "K0.5"},
        TextForm{"FloatMillion", [](DataManager& d) { d.saveData("K", 1000000.0f); }, "K1e+06"},
        TextForm{"FloatRounded", [](DataManager& d) { d.saveData("K", 1234567.0f); },
                 "K1.23457e+06"},
        TextForm{"DoubleSmall", [](DataManager& d) { d.saveData("K", 0.0001); }, "K0.0001"},
        TextForm{"DoubleTiny", [](DataManager& d) { d.saveData("K", 0.00001); }, "K1e-05"},
        TextForm{"DoubleNegative", [](DataManager& d) { d.saveData("K", -2.25); }, "K-2.25"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(DataManagerTextFormTest, SignsTheKeyFollowedByTheValuesTextForm) {
    GetParam().save(data());
    EXPECT_EQ(storedSignature("K"), expectedSignature(GetParam().signedText));
}

TEST_F(DataManagerTest, EveryTypeLoadsBackWhatWasSaved) {
    data().saveData("I", -300);
    data().saveData("B", true);
    data().saveData("F", 0.5f);
    // This has more digits than the six-digit signed form would keep, so an exact match on loading
    // shows the value comes from the store and not from the signed text.
    data().saveData("D", 1234.5678);
    data().saveData("S", "one=two");
    EXPECT_EQ(data().loadData("I", 0), -300);
    EXPECT_TRUE(data().loadData("B", false));
    EXPECT_EQ(data().loadData("F", 0.0f), 0.5f);
    EXPECT_EQ(data().loadData("D", 0.0), 1234.5678);
    EXPECT_EQ(data().loadData("S", ""), "one=two");
}

// Loading 7 with a default of 7 gives 7 whether the signature is missing or wrong. The final load
// with default 0 is the one that can tell a rejected value from an accepted one.
TEST_F(DataManagerTest, AValueEqualToTheDefaultBypassesTheCheck) {
    data().saveData("KEY_MONEY", 7);
    store().deleteValueForKey("KEY_MONEY_SHA1");
    EXPECT_EQ(data().loadData("KEY_MONEY", 7), 7);
    store().setStringForKey("KEY_MONEY_SHA1", "garbage");
    EXPECT_EQ(data().loadData("KEY_MONEY", 7), 7);
    // Another default exposes the broken signature.
    EXPECT_EQ(data().loadData("KEY_MONEY", 0), 0);
}

TEST_F(DataManagerTest, AnEditedValueLoadsTheDefaultAndStaysStored) {
    data().saveData("KEY_MONEY", 5);
    store().setIntegerForKey("KEY_MONEY", 999999);
    EXPECT_EQ(data().loadData("KEY_MONEY", 0), 0);
    // The second load shows that a failed check neither repairs nor erases anything. Saving 999999
    // again signs it afresh, and then it loads.
    EXPECT_EQ(data().loadData("KEY_MONEY", 0), 0);
    EXPECT_EQ(store().getIntegerForKey("KEY_MONEY", -1), 999999);
    data().saveData("KEY_MONEY", 999999);
    EXPECT_EQ(data().loadData("KEY_MONEY", 0), 999999);
}

TEST_F(DataManagerTest, EditsOfEveryTypeAreDetected) {
    data().saveData("S", "abc");
    data().saveData("B", true);
    data().saveData("D", 2.5);
    store().setStringForKey("S", "abd");
    // Here the value stays true and the signature is swapped for that of false, which covers a
    // mismatch coming from the other side.
    store().setStringForKey("B_SHA1", expectedSignature("B0"));
    store().setDoubleForKey("D", 2.75);
    EXPECT_EQ(data().loadData("S", "none"), "none");
    EXPECT_FALSE(data().loadData("B", false));
    EXPECT_EQ(data().loadData("D", -1.0), -1.0);
}

TEST_F(DataManagerTest, KeysNeverSavedLoadTheirDefault) {
    EXPECT_EQ(data().loadData("NEVER", 0), 0);
    EXPECT_EQ(data().loadData("NEVER", 12), 12);
    EXPECT_EQ(data().loadData("NEVER", "x"), "x");
    EXPECT_TRUE(data().loadData("NEVER", true));
}

TEST_F(DataManagerTest, CheckSHA1NeverMatchesAnAbsentSignature) {
    EXPECT_FALSE(data().checkSHA1("NOTHING", ""));
    data().saveSHA1("NOTHING", "");
    EXPECT_TRUE(data().checkSHA1("NOTHING", ""));
}

TEST_F(DataManagerTest, SavesOutsideAFrameAreCommittedAtOnce) {
    data().saveData("KEY_MONEY", 12);
    EXPECT_FALSE(store().hasPendingWrites());
}

TEST_F(DataManagerTest, SavesInsideAFrameAreCommittedTogetherAtItsEnd) {
    store().beginBatch();
    data().saveData("KEY_MONEY", 12);
    data().saveData("KEY_DEBT", 34);
    EXPECT_TRUE(store().hasPendingWrites());
    EXPECT_TRUE(store().commit());
    // Reopening from the folder makes the following loads depend on what the commit wrote to disk,
    // not on values still in memory.
    engine::UserDefault::reopen(folder());
    EXPECT_EQ(data().loadData("KEY_MONEY", 0), 12);
    EXPECT_EQ(data().loadData("KEY_DEBT", 0), 34);
}

TEST(FormatStringTest, FormatsLikePrintfAndTruncatesToItsBuffer) {
    EXPECT_EQ(DataManager::formatString("%s_%d", "KEY_STOCK", 12), "KEY_STOCK_12");
    EXPECT_EQ(DataManager::formatString("%lli", 1700000000123LL), "1700000000123");
    const std::string huge(200000, 'x');
    // 102399 characters are a 102400-byte buffer less its terminating null; the rest of the 200000
    // is cut off.
    EXPECT_EQ(DataManager::formatString("%s", huge.c_str()).size(), 102399u);
}

TEST(HexStringTest, WritesTwoLowerCaseDigitsPerByte) {
    // The first two bytes need a leading zero. The last two are above 127 and would print as eight
    // digits, such as "ffffffa0", if they were widened as signed values.
    const unsigned char bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(DataManager::getHexString(bytes, sizeof bytes), "000fa0ff");
    EXPECT_EQ(DataManager::getHexString(bytes, 0), "");
}

}  // namespace
