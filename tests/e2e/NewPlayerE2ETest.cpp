// The built program played through its control protocol as a new player would, every tap
// found in the scene dump: the two opening pages, the shop window's tutorial, the farm's (and
// a first harvest of the orchard), the kitchen's, a first sweet cooked from the fruit with
// its result's tutorial, the sweets list's tutorial, the office's, and the street's two (the
// second once the first recipe book is bought); then the shop window's two record panels. Each
// sequence must run page by page and end; a screenshot of the opening pages and of the first page
// of each sequence is taken on both phones in Japanese and traditional Chinese (copied into
// PASTELIA_SCREENSHOT_DIR when it is set, as docs/screens/ keeps them).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "e2e/ControlPlayer.h"
#include "support/KeptShots.h"

namespace {

using e2e::ControlPlayer;
using e2e::TemporaryFolder;
using Json = ControlPlayer::Json;

struct PlayCase {
    const char* language;
    int height;
};

class NewPlayer : public ::testing::TestWithParam<PlayCase> {
protected:
    void SetUp() override {
        myPlayer = std::make_unique<ControlPlayer>(std::vector<std::string>{
            "--data-dir", myFolder.file("data"), "--clock", "1700000000", "--seed", "7", "--lang",
            GetParam().language, "--size", "640x" + std::to_string(GetParam().height)});
        ASSERT_TRUE(myPlayer->started());
    }
    void TearDown() override {
        if (myPlayer) {
            EXPECT_EQ(myPlayer->quit(), 0) << myPlayer->standardError();
        }
    }
    std::string ask(const std::string& line) { return myPlayer->ask(line); }
    void wait(double seconds) { myPlayer->wait(seconds); }
    Json find(const std::string& base, bool button = true) { return myPlayer->find(base, button); }
    Json findWhere(const std::function<bool(const std::string&)>& matches, bool button) {
        return myPlayer->findWhere(matches, button);
    }
    Json findTagged(int tag) { return myPlayer->findTagged(tag); }
    bool tap(const Json& node, double settle = 0.3) { return myPlayer->tap(node, settle); }
    bool tapImage(const std::string& base, double settle = 0.3) {
        return myPlayer->tapImage(base, settle);
    }
    int shownPage() { return myPlayer->shownPage(); }
    void shot(const std::string& what) {
        const std::string name = std::string("play_") + what + "_" + GetParam().language + "_640x" +
                                 std::to_string(GetParam().height) + ".png";
        const std::string path = myFolder.file(name);
        ASSERT_EQ(ask("shot " + path), "ok");
        EXPECT_TRUE(std::filesystem::exists(path));
        shots::keep(path);
    }
    // A sequence from its first page: shot, then each page tapped on the next button.
    void playSequence(int firstPage, int lastPage) {
        ASSERT_EQ(shownPage(), firstPage);
        shot(std::string(firstPage < 10 ? "tutorial_0" : "tutorial_") + std::to_string(firstPage));
        myPlayer->tapThroughPages(firstPage, lastPage);
    }

    TemporaryFolder myFolder;
    std::unique_ptr<ControlPlayer> myPlayer;
};

TEST_P(NewPlayer, PlaysTheOpeningAndEveryTutorialItMeets) {
    wait(4.0);
    ASSERT_TRUE(find("10_Opening/tx_op_01", false).is_object()) << "no opening";
    EXPECT_FALSE(find("1_Main/btn_recipe").is_object()) << "the footer under the opening";
    shot("opening_1");
    ASSERT_TRUE(tapImage("11_Tutorial/btn_next"));
    ASSERT_TRUE(find("10_Opening/tx_op_02", false).is_object());
    shot("opening_2");
    ASSERT_TRUE(tapImage("11_Tutorial/btn_next"));
    playSequence(1, 2);

    ASSERT_TRUE(tapImage("1_Main/btn_foodstuff", 0.5));
    playSequence(8, 9);
    // The orchard's first harvest brings ten of its fruit.
    ASSERT_TRUE(tap(find("3_Farm/obj_tree_lv1", false), 2.0));

    ASSERT_TRUE(tapImage("1_Main/btn_recipe", 0.5));
    playSequence(10, 13);
    ASSERT_TRUE(tapImage("2_Recipe/btn_foodselect_base_l"));
    ASSERT_TRUE(tapImage("btn_fruit_off"));
    ASSERT_TRUE(tap(findTagged(33))) << "no fruit after the harvest";
    ASSERT_TRUE(tapImage("2_Recipe/btn_ok", 0.5));
    ASSERT_TRUE(tapImage("2_Recipe/btn_cookmethod_select", 0.5));
    ASSERT_TRUE(tapImage("2_Recipe/btn_method2", 0.5));
    ASSERT_TRUE(tapImage("2_Recipe/btn_cookingstart", 1.5));
    playSequence(14, 15);
    ASSERT_TRUE(tapImage("2_Recipe/btn_ok_big", 0.5));
    ASSERT_TRUE(tapImage("2_Recipe/btn_recipe_create_off", 0.5));
    playSequence(16, 18);

    ASSERT_TRUE(tapImage("1_Main/btn_myoffice", 0.5));
    playSequence(19, 20);

    // The street: its tutorial, then the first recipe book, which opens the town and its voices.
    ASSERT_TRUE(tapImage("1_Main/btn_town", 0.5));
    playSequence(3, 4);
    ASSERT_TRUE(tapImage("6_Store/btn_visiting_l", 0.8));
    ASSERT_TRUE(tap(findTagged(1), 0.5)) << "no book 1 to buy";
    ASSERT_TRUE(tapImage("6_Store/books_footer", 0.5));
    ASSERT_TRUE(tapImage("1_Main/btn_sweets", 0.5));
    ASSERT_TRUE(tapImage("1_Main/btn_town", 1.0));
    playSequence(5, 7);

    // The shop window's two record panels, each closed by its own button.
    ASSERT_TRUE(tapImage("1_Main/btn_sweets", 0.5));
    ASSERT_TRUE(tapImage("1_Main/btn_sales_confirmation", 0.5));
    EXPECT_TRUE(find("1_Main/sweetsstock", false).is_object());
    EXPECT_TRUE(find("1_Main/recentsold", false).is_object());
    shot("sales_record");
    ASSERT_TRUE(tapImage("2_Recipe/btn_close", 0.3));
    EXPECT_FALSE(find("1_Main/sweetsstock", false).is_object());
    ASSERT_TRUE(tapImage("1_Main/btn_townmemo", 0.5));
    EXPECT_TRUE(find("1_Main/townmemo_past", false).is_object());
    shot("voice_record");
    ASSERT_TRUE(tapImage("2_Recipe/btn_close", 0.3));

    // Nothing comes back on a second visit to each screen.
    for (const char* footer : {"1_Main/btn_sweets", "1_Main/btn_foodstuff", "1_Main/btn_recipe",
                               "1_Main/btn_myoffice", "1_Main/btn_town"}) {
        ASSERT_TRUE(tapImage(footer, 0.5)) << footer;
        EXPECT_EQ(shownPage(), 0) << footer;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, NewPlayer,
                         ::testing::Values(PlayCase{"ja", 960}, PlayCase{"ja", 1136},
                                           PlayCase{"zh_TW", 960}, PlayCase{"zh_TW", 1136}),
                         [](const ::testing::TestParamInfo<PlayCase>& c) {
                             std::string name = c.param.language;
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name + "_" + std::to_string(c.param.height);
                         });

}  // namespace
