// The built program played through its control protocol as a new player would, every tap
// found in the scene dump: the two opening pages, the shop window's tutorial, the farm's (and
// a first harvest of the orchard), the kitchen's, a first sweet cooked from the fruit with
// its result's tutorial, the sweets list's tutorial, the office's, and the street's two (the
// second once the first recipe book is bought). Each sequence must run page by page
// and end; a screenshot of the opening pages and of the first page of each sequence is taken
// on both phones in Japanese and traditional Chinese (copied into PASTELIA_SCREENSHOT_DIR when
// it is set, as docs/screens/ keeps them).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/ChildProcess.h"

namespace {

using e2e::ChildProcess;
using e2e::TemporaryFolder;
using Json = nlohmann::json;

bool isTrue(const Json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && *it == true;
}

std::string textOf(const Json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

struct PlayCase {
    const char* language;
    int height;
};

class NewPlayer : public ::testing::TestWithParam<PlayCase> {
protected:
    void SetUp() override {
        myChild = std::make_unique<ChildProcess>(
            e2e::pasteliaPath(),
            std::vector<std::string>{"--headless", "--control", "--data-dir", myFolder.file("data"),
                                     "--clock", "1700000000", "--seed", "7", "--lang",
                                     GetParam().language, "--size",
                                     "640x" + std::to_string(GetParam().height)});
        ASSERT_TRUE(myChild->started());
    }
    void TearDown() override {
        if (myChild) {
            ask("quit");
            EXPECT_EQ(myChild->wait(), 0) << myChild->standardError();
        }
    }
    std::string ask(const std::string& line) {
        myChild->writeLine(line);
        std::string answer;
        EXPECT_TRUE(myChild->readLine(answer)) << "no answer to: " << line;
        return answer;
    }
    void wait(double seconds) { EXPECT_EQ(ask("wait " + std::to_string(seconds)), "ok"); }

    // The visible nodes of the scene now, in drawing order.
    std::vector<Json> visibleNodes() {
        std::vector<Json> out;
        const Json root = Json::parse(ask("dump"), nullptr, false);
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (isTrue(node, "visible")) {
                out.push_back(node);
            }
            const auto children = node.find("children");
            if (children != node.end() && children->is_array()) {
                for (const Json& child : *children) {
                    walk(child);
                }
            }
        };
        walk(root);
        return out;
    }
    // The first visible node showing the image `base` + ".png" or one of its variants (the
    // short screen's "_4s", then the language suffix, before ".png"); buttons only when
    // `button`.
    Json find(const std::string& base, bool button = true) {
        return findWhere(
            [&](const std::string& image) {
                for (const char* shape : {"", "_4s"}) {
                    for (const char* language : {"", "_cht", "_chs"}) {
                        if (image == base + shape + language + ".png") {
                            return true;
                        }
                    }
                }
                return false;
            },
            button);
    }
    Json findWhere(const std::function<bool(const std::string&)>& matches, bool button) {
        for (const Json& node : visibleNodes()) {
            if (matches(textOf(node, "image")) &&
                (!button || textOf(node, "kind") == "MenuItemImage")) {
                return node;
            }
        }
        return Json();
    }
    Json findTagged(int tag) {
        for (const Json& node : visibleNodes()) {
            const auto own = node.find("tag");
            if (own != node.end() && *own == tag &&
                textOf(node, "kind") == "MenuItemImage") {
                return node;
            }
        }
        return Json();
    }
    // Taps the centre of the node's box; false for no node.
    bool tap(const Json& node, double settle = 0.3) {
        if (!node.is_object() || !node.contains("box")) {
            return false;
        }
        const Json& box = node["box"];
        const double x = box[0].get<double>() + box[2].get<double>() / 2;
        const double y = box[1].get<double>() + box[3].get<double>() / 2;
        EXPECT_EQ(ask("tap " + std::to_string(x) + " " + std::to_string(y)), "ok");
        wait(settle);
        return true;
    }
    bool tapImage(const std::string& base, double settle = 0.3) { return tap(find(base), settle); }
    // "11_Tutorial/tx_tu_NN…" of the page on screen, as NN; 0 for none.
    int shownPage() {
        const std::string prefix = "11_Tutorial/tx_tu_";
        const std::string image = textOf(
            findWhere([&](const std::string& name) { return name.rfind(prefix, 0) == 0; }, false),
            "image");
        return image.empty() ? 0 : std::stoi(image.substr(prefix.size()));
    }
    void shot(const std::string& what) {
        const std::string name = std::string("play_") + what + "_" + GetParam().language +
                                 "_640x" + std::to_string(GetParam().height) + ".png";
        const std::string path = myFolder.file(name);
        ASSERT_EQ(ask("shot " + path), "ok");
        EXPECT_TRUE(std::filesystem::exists(path));
        if (const char* keep = std::getenv("PASTELIA_SCREENSHOT_DIR")) {
            std::error_code ec;
            std::filesystem::copy_file(path, std::string(keep) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
    }
    // A sequence from its first page: shot, then each page tapped on the next button.
    void playSequence(int firstPage, int lastPage) {
        ASSERT_EQ(shownPage(), firstPage);
        shot(std::string(firstPage < 10 ? "tutorial_0" : "tutorial_") + std::to_string(firstPage));
        for (int page = firstPage; page <= lastPage; ++page) {
            ASSERT_EQ(shownPage(), page);
            ASSERT_TRUE(tapImage("11_Tutorial/btn_next", 0.2)) << "no next button on " << page;
        }
        EXPECT_EQ(shownPage(), 0) << "the sequence of page " << firstPage << " did not end";
        EXPECT_FALSE(find("11_Tutorial/btn_next").is_object());
    }

    TemporaryFolder myFolder;
    std::unique_ptr<ChildProcess> myChild;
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
