// The English check itself: it finds the Japanese words and pictures of a Japanese game, and
// none in the same screen of the English edition.

#include <gtest/gtest.h>

#include "screens_gallery/EnglishCheck.h"
#include "support/ScreenHarness.h"

namespace {

using screens::ScreenHarness;

TEST(EnglishCheckTest, TellsCjkTextAndVariantNames) {
    EXPECT_TRUE(gallery::holdsCjk("Cake 完成"));
    EXPECT_TRUE(gallery::holdsCjk("ケーキ"));
    EXPECT_TRUE(gallery::holdsCjk("Ｏｋ"));
    // The curly quotes, the ellipsis, ¥ and × aren't ASCII either, but they lie below 0x2E80,
    // where the tested ranges begin.
    EXPECT_FALSE(gallery::holdsCjk("Don’t “bake” it… ¥1,500 ×3"));
    EXPECT_EQ(gallery::englishVariantOf("1_Main/btn_town.png"), "1_Main/btn_town_en.png");
    EXPECT_EQ(gallery::englishVariantOf("1_Main/btn_town_cht.png"), "1_Main/btn_town_en.png");
    // An image that is already English must map to itself, because the walk takes any other result
    // as a possible fault.
    EXPECT_EQ(gallery::englishVariantOf("tx_foodstuff_mat_01_en.png"),
              "tx_foodstuff_mat_01_en.png");
    EXPECT_EQ(gallery::englishVariantOf("10_Opening/bg_op_02.jpg"), "");
}

class EnglishCheckScreens : public screens::ScreenTest {};

TEST_F(EnglishCheckScreens, FindsTheJapaneseOfAJapaneseShopAndNoneInEnglish) {
    prepare("ja");
    launchGame();
    harness().runFrames(2);
    const std::vector<std::string> japanese = gallery::englishFaults(ScreenHarness::runningScene());
    EXPECT_GT(japanese.size(), 5u) << "the footer alone has five Japanese buttons";
    // The game is prepared and launched a second time within the test, so both languages are
    // judged on the same screen.
    prepare("en");
    launchGame();
    harness().runFrames(2);
    // Comparing with an empty list, rather than asking for its size, prints the faults themselves
    // on failure.
    EXPECT_EQ(gallery::englishFaults(ScreenHarness::runningScene()), std::vector<std::string>{});
}

}  // namespace
