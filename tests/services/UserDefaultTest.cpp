/*
 * Checks the settings store in normal use: typed values, grouping of writes into frames, deletion
 * and replacement of the whole content. Tests write through the singleton, then look from up to
 * three sides: the getters, the entries held after a reopen, and the committed text read over a
 * separate SQLite connection. Comparing these shows whether a value is only in memory or already
 * in the file. Outside a frame flush commits at once; after beginBatch, writes wait for commit or
 * syncFully. A second, parameterized suite writes each kind of value and reads it back as each
 * kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/StoreFixture.h"

using engine::UserDefault;

namespace {

class UserDefaultTest : public StoreFixture {};

// A new kind also has to be added to the switches of setAs, readsStoredValue and kindName, and to
// both value lists of the AllPairs suite.
enum class Kind { Text, Int, Float, Double, Bool };

// Writes one value of `kind` under `key`.
void setAs(Kind kind, const std::string& key) {
    // Each value differs from the default that readsStoredValue passes for the same kind; if the
    // two were equal, a stored value could not be told from a missing one.
    switch (kind) {
        case Kind::Text:
            UserDefault::getInstance().setStringForKey(key, "text");
            break;
        case Kind::Int:
            UserDefault::getInstance().setIntegerForKey(key, 42);
            break;
        case Kind::Float:
            UserDefault::getInstance().setFloatForKey(key, 2.5f);
            break;
        case Kind::Double:
            UserDefault::getInstance().setDoubleForKey(key, 0.125);
            break;
        case Kind::Bool:
            // A bool has only two values, so true is stored and false serves as the default.
            UserDefault::getInstance().setBoolForKey(key, true);
            break;
    }
}

// Reads `key` as `kind` with a default no setter above writes; true when the stored value came
// back instead of the default.
bool readsStoredValue(Kind kind, const std::string& key) {
    UserDefault& s = UserDefault::getInstance();
    switch (kind) {
        case Kind::Text:
            // For example, after setAs(Kind::Int, key) a text read is expected to return
            // "default", which makes this false.
            return s.getStringForKey(key, "default") != "default";
        case Kind::Int:
            return s.getIntegerForKey(key, -7) != -7;
        case Kind::Float:
            return s.getFloatForKey(key, -7.0f) != -7.0f;
        case Kind::Double:
            return s.getDoubleForKey(key, -7.0) != -7.0;
        case Kind::Bool:
            return s.getBoolForKey(key, false) != false;
    }
    // Reached only when `kind` holds none of the enumerators.
    return false;
}

}  // namespace

TEST_F(UserDefaultTest, ValuesOfEveryTypeSurviveAReopenExactly) {
    const float awkwardFloat = 0.1f + 0.2f;
    // The next double above 1/3 differs from it only in the last bit, so text written with too few
    // digits would come back as another number.
    const double awkwardDouble = std::nextafter(1.0 / 3.0, 1.0);
    store().setStringForKey("TEXT", "日本語, with \"quotes\" and\nlines");
    store().setStringForKey("EMPTY", "");
    // The magnitude 2147483648 does not fit in an int, whose maximum is 2147483647, so parsing the
    // digits first and negating afterwards would overflow.
    store().setIntegerForKey("INT_MIN", std::numeric_limits<int>::min());
    store().setIntegerForKey("INT_NEG", -300);
    store().setFloatForKey("FLOAT", awkwardFloat);
    store().setDoubleForKey("DOUBLE", awkwardDouble);
    // This is the largest finite double; text rounded upward would read back as infinity or fail
    // to parse.
    store().setDoubleForKey("HUGE", 1.7976931348623157e308);
    store().setBoolForKey("TRUE", true);
    store().setBoolForKey("FALSE", false);
    store().flush();
    reopen();

    EXPECT_EQ(store().getStringForKey("TEXT"), "日本語, with \"quotes\" and\nlines");
    // The default differs from the stored text, so an empty value must be told apart from an
    // absent key.
    EXPECT_EQ(store().getStringForKey("EMPTY", "d"), "");
    EXPECT_EQ(store().getIntegerForKey("INT_MIN"), std::numeric_limits<int>::min());
    EXPECT_EQ(store().getIntegerForKey("INT_NEG"), -300);
    // Exact equality is intended here; EXPECT_FLOAT_EQ would let a small rounding error pass.
    EXPECT_EQ(store().getFloatForKey("FLOAT"), awkwardFloat);
    EXPECT_EQ(store().getDoubleForKey("DOUBLE"), awkwardDouble);
    EXPECT_EQ(store().getDoubleForKey("HUGE"), 1.7976931348623157e308);
    // Both bool reads pass the opposite of what was stored, so falling back to the default would
    // fail.
    EXPECT_TRUE(store().getBoolForKey("TRUE", false));
    EXPECT_FALSE(store().getBoolForKey("FALSE", true));
    EXPECT_EQ(store().getIntegerForKey("ABSENT", 9), 9);
    EXPECT_EQ(committedValue("INT_NEG"), "-300");
}

// Times after 2038 are "int" entries too: 64 bits wide where the game asks for them, the same
// text a 32-bit value has always had, so a store of today reads on both sides.
TEST_F(UserDefaultTest, WideIntegersShareTheIntEntries) {
    const int64_t in2040 = 2208988800;  // 2040-01-01
    store().setInteger64ForKey("WIDE", in2040);
    store().setIntegerForKey("NARROW", 1700000000);
    store().flush();
    reopen();
    EXPECT_EQ(store().getInteger64ForKey("WIDE"), in2040);
    // Cut to 32 bits, 2208988800 would become 2208988800 - 4294967296 = -2085978496. The value is
    // out of range for an int, so the default is returned.
    EXPECT_EQ(store().getIntegerForKey("WIDE", -1), -1) << "never wrapped into 32 bits";
    // Reading in the other direction works too: an entry written as 32 bits is valid for the
    // 64-bit getter.
    EXPECT_EQ(store().getInteger64ForKey("NARROW"), 1700000000);
    EXPECT_EQ(committedValue("WIDE"), "2208988800");
    EXPECT_EQ(store().getInteger64ForKey("ABSENT", in2040), in2040);
}

TEST_F(UserDefaultTest, FileHoldsOneTypedRowPerKey) {
    store().setIntegerForKey("K", 5);
    store().setIntegerForKey("K", 6);
    store().setFloatForKey("F", 0.5f);
    store().flush();
    auto all = store().entries();
    // Three writes to two keys leave two entries, the second write to K having replaced the first.
    ASSERT_EQ(all.size(), 2u);
    // If K were missing, the index operator would insert a pair of empty strings and the
    // comparison would fail.
    EXPECT_EQ(all["K"], std::make_pair(std::string("int"), std::string("6")));
    EXPECT_EQ(all["F"], std::make_pair(std::string("float"), std::string("0.5")));
    EXPECT_EQ(committedValue("K"), "6");
}

// The tuple holds the kind written first and the kind read second.
class OtherTypeTest : public StoreFixture,
                      public ::testing::WithParamInterface<std::tuple<Kind, Kind>> {};

TEST_P(OtherTypeTest, ReadUnderAnotherTypeGivesTheDefault) {
    auto [written, read] = GetParam();
    setAs(written, "KEY");
    // The stored value is expected only when both kinds match, which holds for 5 of the 25 pairs.
    // The check is repeated after a reopen because the type must also survive in the file, not
    // just in memory.
    EXPECT_EQ(readsStoredValue(read, "KEY"), written == read);
    store().flush();
    reopen();
    EXPECT_EQ(readsStoredValue(read, "KEY"), written == read);
}

namespace {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "Text";
        case Kind::Int:
            return "Int";
        case Kind::Float:
            return "Float";
        case Kind::Double:
            return "Double";
        case Kind::Bool:
            return "Bool";
    }
    // GoogleTest does not accept this character in a test name, so it serves only as a fallback
    // for a value outside the enumeration.
    return "?";
}

}  // namespace

// Five kinds written times five kinds read give 25 tests.
INSTANTIATE_TEST_SUITE_P(AllPairs, OtherTypeTest,
                         ::testing::Combine(::testing::Values(Kind::Text, Kind::Int, Kind::Float,
                                                              Kind::Double, Kind::Bool),
                                            ::testing::Values(Kind::Text, Kind::Int, Kind::Float,
                                                              Kind::Double, Kind::Bool)),
                         [](const ::testing::TestParamInfo<std::tuple<Kind, Kind>>& param) {
                             // Builds names such as WrittenIntReadFloat, which are unique for each
                             // pair.
                             return std::string("Written") + kindName(std::get<0>(param.param)) +
                                    "Read" + kindName(std::get<1>(param.param));
                         });

TEST_F(UserDefaultTest, WritesInsideAFrameAreCommittedTogetherAtItsEnd) {
    store().setIntegerForKey("A", 1);
    store().flush();  // outside a frame: at once
    EXPECT_EQ(committedValue("A"), "1");
    EXPECT_FALSE(store().hasPendingWrites());

    store().beginBatch();
    store().setIntegerForKey("A", 2);
    // Inside a frame flush does not commit, so code that flushes after each write cannot split the
    // frame.
    store().flush();
    store().setIntegerForKey("B", 3);
    store().flush();
    EXPECT_EQ(store().getIntegerForKey("A"), 2);  // reads see the frame's writes at once
    EXPECT_EQ(committedValue("A"), "1");          // the file sees none of them yet
    EXPECT_FALSE(committedValue("B").has_value());
    EXPECT_TRUE(store().hasPendingWrites());
    EXPECT_TRUE(store().commit());
    EXPECT_EQ(committedValue("A"), "2");
    EXPECT_EQ(committedValue("B"), "3");
    EXPECT_FALSE(store().hasPendingWrites());

    // After the frame, flush commits at once again.
    store().setIntegerForKey("A", 4);
    store().flush();
    EXPECT_EQ(committedValue("A"), "4");
}

TEST_F(UserDefaultTest, DeletionIsCommittedLikeAWrite) {
    store().setStringForKey("GONE", "x");
    store().flush();
    store().beginBatch();
    store().deleteValueForKey("GONE");
    // Reads miss the key at once, while the file keeps its row until the commit.
    EXPECT_EQ(store().getStringForKey("GONE", "d"), "d");
    EXPECT_EQ(committedValue("GONE"), "x");
    ASSERT_TRUE(store().commit());
    EXPECT_FALSE(committedValue("GONE").has_value());
    // Written and deleted in the same frame: nothing reaches the file.
    store().beginBatch();
    store().setStringForKey("BRIEF", "y");
    store().deleteValueForKey("BRIEF");
    ASSERT_TRUE(store().commit());
    EXPECT_FALSE(committedValue("BRIEF").has_value());
    reopen();
    // After the reopen the entries come from the file, so a deletion that left a marker row behind
    // would show here.
    EXPECT_TRUE(store().entries().empty());
}

TEST_F(UserDefaultTest, SyncFullyLeavesEverythingInTheMainFile) {
    store().beginBatch();
    store().setIntegerForKey("A", 1);
    // Called in the middle of a frame without a commit: it must write the pending value as well.
    store().syncFully();
    EXPECT_FALSE(store().hasPendingWrites());
    std::error_code error;
    // For a missing file this overload returns the largest uintmax_t value, not 0, so the check
    // passes only when the WAL exists and is empty.
    EXPECT_EQ(std::filesystem::file_size(storePath() + "-wal", error), 0u);
    EXPECT_EQ(committedValue("A"), "1");
}

TEST_F(UserDefaultTest, ReplaceAllSwapsTheWholeStoreOrNothing) {
    store().setIntegerForKey("OLD", 1);
    store().flush();
    // NEW is valid, but the type "blob" of BAD is refused. The whole call must then fail, leaving
    // OLD in place and NEW absent.
    EXPECT_FALSE(store().replaceAll({{"NEW", {"int", "2"}}, {"BAD", {"blob", "x"}}}));
    EXPECT_EQ(store().getIntegerForKey("OLD"), 1);
    EXPECT_EQ(store().getIntegerForKey("NEW", -1), -1);

    ASSERT_TRUE(store().replaceAll({{"NEW", {"int", "2"}}, {"T", {"string", "t"}}}));
    EXPECT_EQ(store().getIntegerForKey("OLD", -1), -1);
    reopen();
    EXPECT_EQ(store().getIntegerForKey("NEW"), 2);
    EXPECT_EQ(store().getStringForKey("T"), "t");
    EXPECT_EQ(store().entries().size(), 2u);
}

TEST_F(UserDefaultTest, UnparsableStoredNumbersReadAsTheDefault) {
    // The type names are valid, so replaceAll accepts these entries although their values do not
    // parse; the getters have to deal with them.
    ASSERT_TRUE(store().replaceAll({{"I", {"int", "12abc"}},
                                    {"BIG", {"int", "99999999999"}},
                                    {"D", {"double", ""}},
                                    {"B", {"bool", "yes"}}}));
    // The leading digits must not be taken as 12: the whole text has to be a number.
    EXPECT_EQ(store().getIntegerForKey("I", 7), 7);
    // 99999999999 exceeds the int maximum of 2147483647.
    EXPECT_EQ(store().getIntegerForKey("BIG", 7), 7);
    EXPECT_EQ(store().getDoubleForKey("D", 1.5), 1.5);
    // With true as the default, this rules out that unknown text is read as false.
    EXPECT_TRUE(store().getBoolForKey("B", true));
}
