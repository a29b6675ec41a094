/*
 * Checks the JSON line that describes a node tree. Each test builds a small tree from engine
 * objects, dumps it through host::SceneDump and examines the parsed result, mostly by way of one
 * helper that also insists on a single line of valid JSON. Covered are world boxes, inherited
 * visibility and opacity, drawing order, the fields that depend on a node's kind, broken text and
 * a missing root.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "host/SceneDump.h"

namespace {

class SceneDumpTest : public ::testing::Test {
protected:
    // The tests never release what the create() calls return; the shared pool is emptied after
    // each test instead.
    void TearDown() override { engine::AutoreleasePool::getInstance().drain(); }
};

nlohmann::json dumpOf(const engine::Node* root) {
    const std::string line = host::SceneDump::toJsonLine(root);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // The last argument turns exceptions off: bad JSON gives a discarded value, which the check
    // below reports along with the line.
    const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << line;
    return parsed;
}

TEST_F(SceneDumpTest, ReportsWorldBoxesEffectiveStateAndDrawingOrder) {
    engine::Node* root = engine::Node::create();
    root->setContentSize({640, 960});
    root->setOpacity(128);

    engine::Node* group = engine::Node::create();
    group->setPosition(100, 200);
    group->setScale(2.0f);
    group->setVisible(false);
    // The arguments after the node are the z order and the tag. The tags serve below to tell the
    // children apart.
    root->addChild(group, 5, 7);

    engine::Node* leaf = engine::Node::create();
    leaf->setContentSize({10, 20});
    leaf->setPosition(3, 4);
    leaf->setName("leaf");
    leaf->setOpacity(128);
    group->addChild(leaf);

    engine::Node* behind = engine::Node::create();
    // Added second but expected first, so order of adding alone would fail.
    root->addChild(behind, -1, 8);
    engine::Node* tie = engine::Node::create();
    root->addChild(tie, 5, 9);

    const nlohmann::json dump = dumpOf(root);
    EXPECT_EQ(dump["kind"], "Node");
    EXPECT_EQ(dump["opacity"], 128);
    EXPECT_EQ(dump["box"], nlohmann::json::parse("[0, 0, 640, 960]"));
    // Has to stop the test on a mismatch: indexing a const JSON array past its end is undefined.
    ASSERT_EQ(dump["children"].size(), 3u);
    // z -1 first, then the two z 5 children in the order they were added.
    EXPECT_EQ(dump["children"][0]["tag"], 8);
    EXPECT_EQ(dump["children"][1]["tag"], 7);
    EXPECT_EQ(dump["children"][2]["tag"], 9);

    // The group is hidden and still dumped with its children, so the dump is not limited to what
    // is drawn.
    const nlohmann::json& g = dump["children"][1];
    EXPECT_EQ(g["visible"], false);
    const nlohmann::json& l = g["children"][0];
    EXPECT_EQ(l["name"], "leaf");
    EXPECT_EQ(l["visible"], false) << "an invisible parent hides the child";
    EXPECT_EQ(l["opacity"], 64) << "opacity cascades: 128 × 128 / 255";
    // Anchor (0, 0): the leaf's corner at 100 + 2 × 3, 200 + 2 × 4, twice its size.
    EXPECT_EQ(l["box"], nlohmann::json::parse("[106, 208, 20, 40]"));
    // Fields that don't apply to a plain node are left out, not written as null.
    EXPECT_FALSE(l.contains("image"));
    EXPECT_FALSE(l.contains("text"));
    EXPECT_FALSE(l.contains("enabled"));
}

TEST_F(SceneDumpTest, NamesKindsTextsImagesAndItemStates) {
    engine::Scene* scene = engine::Scene::create();
    engine::Label* label = engine::Label::createWithSystemFont("いらっしゃいませ", "", 20);
    scene->addChild(label);
    engine::Sprite* missing = engine::Sprite::create("no/such/image.png");
    // A sprite whose image can't be found is still created. The dump then names the requested path
    // and gives an empty box, which makes the missing image visible to a reader.
    ASSERT_NE(missing, nullptr);
    scene->addChild(missing);
    engine::MenuItem* on = engine::MenuItem::create();
    engine::MenuItem* off = engine::MenuItem::create();
    off->setEnabled(false);
    scene->addChild(on);
    scene->addChild(off);

    const nlohmann::json dump = dumpOf(scene);
    EXPECT_EQ(dump["kind"], "Scene");
    ASSERT_EQ(dump["children"].size(), 4u);
    EXPECT_EQ(dump["children"][0]["kind"], "Label");
    EXPECT_EQ(dump["children"][0]["text"], "いらっしゃいませ");
    EXPECT_EQ(dump["children"][1]["kind"], "Sprite");
    EXPECT_EQ(dump["children"][1]["image"], "no/such/image.png");
    EXPECT_EQ(dump["children"][1]["box"], nlohmann::json::parse("[0, 0, 0, 0]"));
    // No call enabled this item, so true is the state it is created with.
    EXPECT_EQ(dump["children"][2]["enabled"], true);
    EXPECT_EQ(dump["children"][3]["enabled"], false);
}

TEST_F(SceneDumpTest, InvalidUtf8InATextDoesNotBreakTheLine) {
    engine::Scene* scene = engine::Scene::create();
    // The byte 0xFF occurs in no valid UTF-8 text. The space after it matters: a hex escape takes
    // in all hex digits that follow, and "b" is one.
    scene->addChild(engine::Label::createWithSystemFont("bad \xff byte", "", 20));
    const nlohmann::json dump = dumpOf(scene);
    ASSERT_EQ(dump["children"].size(), 1u);
    // Leaves open what becomes of the bad byte; only the text before it must survive.
    EXPECT_NE(dump["children"][0]["text"].get<std::string>().find("bad"), std::string::npos);
}

TEST_F(SceneDumpTest, NoSceneIsNull) {
    // Compares the raw text, which is itself valid JSON.
    EXPECT_EQ(host::SceneDump::toJsonLine(nullptr), "null");
}

}  // namespace
