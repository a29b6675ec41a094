// Saved lists: the layout the saved games already hold (entries "KEY_n" from 1, the count under
// the bare key), zeros read as no entry, a shorter list hiding the older entries past its
// count, and a parallel list read with its leading list's count.

#include "frame/NumberedList.h"

#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "frame/DataManager.h"

namespace {

class NumberedListTest : public FrameTest {
protected:
    static DataManager& data() { return *DataManager::getInstance(); }
};

TEST_F(NumberedListTest, AListIsSavedAsNumberedEntriesAndItsCount) {
    NumberedList::save("KEY_SOLD_HISTORY", {7, 3, 211});
    EXPECT_EQ(data().loadData("KEY_SOLD_HISTORY", -1), 3);
    EXPECT_EQ(data().loadData("KEY_SOLD_HISTORY_1", -1), 7);
    EXPECT_EQ(data().loadData("KEY_SOLD_HISTORY_2", -1), 3);
    EXPECT_EQ(data().loadData("KEY_SOLD_HISTORY_3", -1), 211);
    EXPECT_EQ(NumberedList::load("KEY_SOLD_HISTORY"), (std::vector<int>{7, 3, 211}));
}

TEST_F(NumberedListTest, ZerosAreNoEntryAndAShorterListHidesTheOlderEntries) {
    NumberedList::save("KEY_VOICE_HISTORY", {5, 6, 7, 8});
    NumberedList::save("KEY_VOICE_HISTORY", {9, 0});
    EXPECT_EQ(NumberedList::count("KEY_VOICE_HISTORY"), 2);
    EXPECT_EQ(NumberedList::load("KEY_VOICE_HISTORY"), (std::vector<int>{9}));
    EXPECT_TRUE(NumberedList::load("KEY_NEVER_SAVED").empty());
}

TEST_F(NumberedListTest, AParallelListKeepsItsZerosAndFollowsTheLeadingCount) {
    NumberedList::saveEntries("KEY_CURRENT_MISSION_TYPE", {2, 0, 1});
    EXPECT_EQ(data().loadData("KEY_CURRENT_MISSION_TYPE", -1), -1) << "no count of its own";
    NumberedList::save("KEY_VOICE_HISTORY", {40, 0, 41});
    const int count = NumberedList::count("KEY_VOICE_HISTORY");
    EXPECT_EQ(NumberedList::loadEntries("KEY_CURRENT_MISSION_TYPE", count),
              (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(NumberedList::loadEntries("KEY_CURRENT_MISSION_TYPE", 4),
              (std::vector<int>{2, 0, 1, 0}));
}

}  // namespace
