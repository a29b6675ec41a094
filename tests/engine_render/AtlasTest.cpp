/*
 * Exercises atlas loading at two levels: parsing index text into an AtlasIndex, and having
 * SpriteFrameCache turn an index file and its sheet image into named frames. The parser tests work
 * on strings alone, while the cache tests first write files into the test folder and then go
 * through the one shared cache instance. Both levels pair a good case with a table of broken
 * inputs, which must leave nothing half loaded. The last test drops unreferenced frames and loads
 * the same index again.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

using namespace engine;
using namespace rendertest;

namespace {

TEST(AtlasIndexTest, ReadsTheSheetAndEveryFrame) {
    AtlasIndex index;
    std::string error;
    ASSERT_TRUE(AtlasIndex::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<atlas image="7_foodstuff_list.png">
  <frame name="obj_foodstuff_base.png" x="0" y="0" w="120" h="140"/>
  <frame name="01.png" x="120" y="4" w="60" h="61"/>
</atlas>)",
                                  index, error))
        << error;
    EXPECT_EQ(index.image, "7_foodstuff_list.png");
    // The count is asserted, not just expected, because frames[1] is read next and would lie past
    // the end of a shorter list.
    ASSERT_EQ(index.frames.size(), 2u);
    EXPECT_EQ(index.frames[1].name, "01.png");
    EXPECT_EQ(index.frames[1].x, 120);
    EXPECT_EQ(index.frames[1].y, 4);
    EXPECT_EQ(index.frames[1].w, 60);
    EXPECT_EQ(index.frames[1].h, 61);
}

// One broken index text. The name becomes part of the generated test's name, so it has to be
// unique in the table and made of letters and digits.
struct MalformedCase {
    const char* name;
    const char* text;
};

class MalformedAtlasIndexTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedAtlasIndexTest, LoadsNoFrameAndSaysWhy) {
    AtlasIndex index;
    // Stands for the result of an earlier parse. A failing parse has to clear it, or a caller
    // could take old frames for new ones.
    index.frames.push_back({"stale", 0, 0, 1, 1});
    std::string error;
    EXPECT_FALSE(AtlasIndex::parse(GetParam().text, index, error));
    EXPECT_TRUE(index.frames.empty());
    EXPECT_TRUE(index.image.empty());
    EXPECT_FALSE(error.empty());
}

// SecondFrameBad has a complete first frame and a second one without h, so it shows that frames
// read before the fault are dropped too.
INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedAtlasIndexTest,
    ::testing::Values(
        MalformedCase{"Empty", ""},
        MalformedCase{"Truncated", R"(<atlas image="a.png"><frame name="x" x="0" y="0")"},
        MalformedCase{"PropertyList", R"(<plist><dict><key>frames</key></dict></plist>)"},
        MalformedCase{"NoImage", R"(<atlas><frame name="x" x="0" y="0" w="1" h="1"/></atlas>)"},
        MalformedCase{"UnnamedFrame",
                      R"(<atlas image="a.png"><frame x="0" y="0" w="1" h="1"/></atlas>)"},
        MalformedCase{
            "TextInNumber",
            R"(<atlas image="a.png"><frame name="x" x="zero" y="0" w="1" h="1"/></atlas>)"},
        MalformedCase{"NegativeOrigin",
                      R"(<atlas image="a.png"><frame name="x" x="-1" y="0" w="1" h="1"/></atlas>)"},
        MalformedCase{"ZeroWidth",
                      R"(<atlas image="a.png"><frame name="x" x="0" y="0" w="0" h="1"/></atlas>)"},
        MalformedCase{
            "SecondFrameBad",
            R"(<atlas image="a.png"><frame name="x" x="0" y="0" w="1" h="1"/><frame name="y" x="0" y="0" w="1"/></atlas>)"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class SpriteFrameCacheTest : public AssetTest {
protected:
    // The base set-up runs first because myFolder is needed right after it. The sheet is red for x
    // below 20 and blue from 20 on, which lets a pixel tell which half a frame points to.
    void SetUp() override {
        AssetTest::SetUp();
        std::filesystem::create_directories(myFolder + "sheets");
        writeImage("sheets/sheet.png", 40, 20, kRed, kBlue);
    }
    SpriteFrameCache& cache() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, GoodIndexAddsFramesOfTheSheetBesideIt) {
    // The image attribute has no folder in it: the sheet is looked up beside the index, in
    // sheets/.
    writeText("sheets/sheet.plist", R"(<atlas image="sheet.png">
  <frame name="left.png" x="0" y="0" w="20" h="20"/>
  <frame name="right.png" x="20" y="5" w="20" h="15"/>
</atlas>)");
    EXPECT_TRUE(cache().addSpriteFramesWithFile("sheets/sheet.plist"));
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("sheets/sheet.plist"));
    SpriteFrame* right = cache().getSpriteFrameByName("right.png");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getRect(), Rect(20, 5, 20, 15));
    // (25, 10) is a position in the whole sheet, not in the frame. It lies in the frame's area, x
    // 20 to 39 and y 5 to 19, so the frame keeps the sheet's texture and not a cut-out of 20 × 15.
    EXPECT_TRUE(near(right->getTexture()->getPixel(25, 10), kBlue));
    Sprite* sprite = Sprite::createWithSpriteFrameName("right.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 15));
    EXPECT_TRUE(sprite->isFrameDisplayed(right));
    NodeDescription description;
    sprite->describe(description);
    EXPECT_EQ(description.kind, "Sprite");
    EXPECT_EQ(description.image, "right.png");
    // Changing the frame has to update both the reported name and the size, here from 20 × 15 to
    // 20 × 20.
    sprite->setDisplayFrame(cache().getSpriteFrameByName("left.png"));
    sprite->describe(description);
    EXPECT_EQ(description.image, "left.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_EQ(logLines(), 0u);

    cache().removeSpriteFramesFromFile("sheets/sheet.plist");
    EXPECT_EQ(cache().getSpriteFrameByName("left.png"), nullptr);
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("sheets/sheet.plist"));
}

// One index that must not load. logFragment is the part of the log line that tells this fault from
// the others.
struct BadAtlasCase {
    const char* name;
    const char* indexName;  // file to load
    const char* indexText;  // written under indexName when not null
    const char* logFragment;
};

class BadAtlasTest : public SpriteFrameCacheTest,
                     public ::testing::WithParamInterface<BadAtlasCase> {};

TEST_P(BadAtlasTest, LogsOneLineAndAddsNothing) {
    const BadAtlasCase& c = GetParam();
    // With a null text no file is written, which is how MissingIndex gets a path that leads
    // nowhere.
    if (c.indexText) {
        writeText(c.indexName, c.indexText);
    }
    EXPECT_FALSE(cache().addSpriteFramesWithFile(c.indexName));
    EXPECT_EQ(cache().getSpriteFrameCount(), 0u);
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded(c.indexName));
    // Asserted because the message of the next check reads the front of the log, which needs at
    // least one line.
    ASSERT_EQ(logLines(), 1u);
    EXPECT_TRUE(Log::recentContains(c.logFragment)) << Log::recent().front();
}

// In FrameOutsideSheet a.png fits, but b.png reaches from x 30 to 50 on a sheet 40 wide, so one
// bad frame has to keep the good one out as well. MissingSheet has a well-formed index whose image
// was never written.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadAtlasTest,
    ::testing::Values(
        BadAtlasCase{"MissingIndex", "sheets/none.plist", nullptr, "missing atlas"},
        BadAtlasCase{"Malformed", "sheets/bad.plist", "<atlas image=\"sheet.png\"><frame",
                     "malformed atlas"},
        BadAtlasCase{
            "MissingSheet", "sheets/lost.plist",
            R"(<atlas image="lost.png"><frame name="a.png" x="0" y="0" w="1" h="1"/></atlas>)",
            "missing atlas sheet"},
        BadAtlasCase{
            "FrameOutsideSheet", "sheets/big.plist",
            R"(<atlas image="sheet.png"><frame name="a.png" x="0" y="0" w="20" h="20"/><frame name="b.png" x="30" y="0" w="20" h="20"/></atlas>)",
            "outside the sheet"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SpriteFrameCacheTest, UnusedFramesGoAndTheIndexCanBeLoadedAgain) {
    writeText("sheets/sheet.plist", R"(<atlas image="sheet.png">
  <frame name="left.png" x="0" y="0" w="20" h="20"/>
  <frame name="right.png" x="20" y="0" w="20" h="20"/>
</atlas>)");
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/sheet.plist"));
    // Gives up any reference the pool still holds from loading, so that the Ptr below is what sets
    // left.png apart from right.png when unused frames are removed.
    AutoreleasePool::getInstance().drain();
    Ptr<SpriteFrame> kept = cache().getSpriteFrameByName("left.png");
    cache().removeUnusedSpriteFrames();
    EXPECT_NE(cache().getSpriteFrameByName("left.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("right.png"), nullptr);
    // The index was loaded before and has lost only one of its frames. Loading it again must bring
    // right.png back and not stop because the file is already known.
    EXPECT_TRUE(cache().addSpriteFramesWithFile("sheets/sheet.plist"));
    EXPECT_NE(cache().getSpriteFrameByName("right.png"), nullptr);
}

}  // namespace
