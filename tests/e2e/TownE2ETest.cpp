// The town played through the real program's control protocol as a new player: the street
// under its tutorial with the book store alone, book 1 bought, the other stores unlocked, then
// visits until one draws a sale; the store's share completes the way the desktop host does it
// (the share image copied into the data folder's shares/) and the next frame starts the sale
// in that store, whose rows show their discount tags.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/ControlPlayer.h"

namespace {

using e2e::ControlPlayer;
using e2e::TemporaryFolder;

TEST(TownPlay, BookOneUnlocksTheStreetAndASharedSaleDiscountsTheDrawnStore) {
    TemporaryFolder folder;
    ControlPlayer player({"--data-dir", folder.file("data"), "--clock", "1700000000", "--seed",
                          "7", "--lang", "ja", "--size", "640x1136"});
    ASSERT_TRUE(player.started());
    player.wait(4.0);
    ASSERT_TRUE(player.tapImage("11_Tutorial/btn_next"));  // the opening's two pages
    ASSERT_TRUE(player.tapImage("11_Tutorial/btn_next"));
    player.tapThroughPages(1, 2);

    ASSERT_TRUE(player.tapImage("1_Main/btn_town", 0.5));
    player.tapThroughPages(3, 4);
    EXPECT_FALSE(player.find("6_Store/btn_visiting_r").is_object()) << "locked street";
    ASSERT_TRUE(player.tapImage("6_Store/btn_visiting_l", 0.5));
    ASSERT_TRUE(player.tapImage("6_Store/btn_buy", 0.5));  // book 1, the only row
    ASSERT_TRUE(player.tapImage("6_Store/books_footer", 0.5));
    EXPECT_TRUE(player.find("6_Store/btn_visiting_r").is_object()) << "still locked";

    // Visits until one draws the book or the tool store (the food store has no rows yet).
    ControlPlayer::Json share;
    for (int visit = 0; visit < 80 && !share.is_object(); ++visit) {
        ASSERT_TRUE(player.tapImage("1_Main/btn_sweets", 0.2));
        ASSERT_TRUE(player.tapImage("1_Main/btn_town", 0.2));
        if (player.shownPage() == 5) {
            player.tapThroughPages(5, 7);
        }
        for (const char* store : {"6_Store/btn_share_books", "6_Store/btn_share_cookware"}) {
            if (!share.is_object()) {
                share = player.find(store);
            }
        }
    }
    ASSERT_TRUE(share.is_object()) << "no visit drew a sale";
    ASSERT_TRUE(player.tap(share, 0.5));
    EXPECT_FALSE(player.find("6_Store/obj_pricetag_discount", false).is_object());
    ASSERT_TRUE(player.tapImage("6_Store/btn_share_twt", 0.5));
    EXPECT_TRUE(player.find("6_Store/obj_pricetag_discount", false).is_object()) << "no sale";
    EXPECT_FALSE(player.find("6_Store/btn_share_twt").is_object()) << "a second share offered";
    const std::filesystem::path shares = folder.file("data") + "/shares";
    EXPECT_TRUE(std::filesystem::exists(shares) && !std::filesystem::is_empty(shares));

    EXPECT_EQ(player.quit(), 0) << player.standardError();
}

}  // namespace
