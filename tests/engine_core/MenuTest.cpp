/*
 * Drives a menu of two items through simulated touches and checks which item callbacks run. The
 * fixture gives both items a callback that appends the sender's name to a shared list, so a test
 * can compare that list with the names and order it expects. Touches come from the simulator
 * rather than from direct calls on the menu, so listener order, swallowing, visibility and parent
 * transforms all take part. Item positions double as world positions until a test moves the menu
 * under another parent.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Menu.h"
#include "engine/core/TouchSimulator.h"

using namespace engine;

// Two 100 x 50 items centred at (100, 100) and (300, 100) in a menu at the origin.
class MenuTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runScene();
        left = item("left", {100, 100});
        right = item("right", {300, 100});
        menu = Menu::create(left, right, nullptr);
        scene->addChild(menu, 1);
    }
    MenuItem* item(const std::string& name, const Vec2& position) {
        // Records the name of the item the callback is given.
        MenuItem* it = MenuItem::create([this](Ref* sender) {
            // A sender that is null or not a MenuItem is recorded as "?", so the comparison fails
            // visibly instead of a null pointer being dereferenced.
            auto* from = dynamic_cast<MenuItem*>(sender);
            activated.push_back(from ? from->getName() : "?");
        });
        it->setName(name);
        it->setContentSize({100, 50});
        it->setPosition(position);
        return it;
    }

    Scene* scene = nullptr;
    Menu* menu = nullptr;
    MenuItem* left = nullptr;
    MenuItem* right = nullptr;
    std::vector<std::string> activated;
};

TEST_F(MenuTest, MenuSitsAtTheOriginSoItemPositionsAreParentPositions) {
    EXPECT_EQ(menu->getPosition(), Vec2::ZERO);
    EXPECT_EQ(menu->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
    // The position is the item's centre, so the box starts at 100 - 100/2 = 50 and 100 - 50/2 =
    // 75.
    Rect box = left->getWorldBoundingBox();
    EXPECT_EQ(box, Rect(50, 75, 100, 50));
}

// Where a touch begins and ends, and which item (if any) must fire.
struct TapCase {
    const char* name;
    Vec2 from;
    Vec2 to;
    const char* fires;  // "" for none
};

// gtest builds a fresh fixture for each case, so `activated` starts out empty every time.
class MenuTapTest : public MenuTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(MenuTapTest, CallbackRunsOnlyWhenTheTouchEndsInsideTheItemThatBeganIt) {
    const TapCase& c = GetParam();
    TouchSimulator::drag(c.from, c.to, 3);
    std::vector<std::string> expected;
    if (*c.fires)
        expected.push_back(c.fires);
    EXPECT_EQ(activated, expected);
    // Selection must be gone once the touch has ended, whether or not a callback ran.
    EXPECT_FALSE(left->isSelected());
    EXPECT_FALSE(right->isSelected());
}

// The left item covers x 50 to 150 and y 75 to 125, the right one x 250 to 350. (50, 75) is the
// left item's lower left corner, so the bounds count as inside there. (200, 100) lies in the gap,
// and a touch that begins there is not picked up when it slides onto the right item. The case
// names become test name suffixes, for which gtest accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuTapTest,
    ::testing::Values(TapCase{"TapInside", {100, 100}, {100, 100}, "left"},
                      TapCase{"TapOnTheEdge", {50, 75}, {50, 75}, "left"},
                      TapCase{"SlideWithinTheItem", {60, 80}, {140, 120}, "left"},
                      TapCase{"SlideOffTheItem", {100, 100}, {100, 200}, ""},
                      TapCase{"SlideOntoAnotherItem", {100, 100}, {300, 100}, ""},
                      TapCase{"BeginOutsideEndInside", {200, 100}, {300, 100}, ""}),
    [](const ::testing::TestParamInfo<TapCase>& param) { return param.param.name; });

TEST_F(MenuTest, SelectionFollowsTheFingerOnAndOffTheTrackedItem) {
    TouchSimulator::press({100, 100});
    EXPECT_TRUE(left->isSelected());
    TouchSimulator::move({100, 300});
    EXPECT_FALSE(left->isSelected());
    TouchSimulator::move({300, 100});
    EXPECT_FALSE(right->isSelected());  // only the item the touch began on is tracked
    // Back inside the left item, which is still tracked after two moves outside it, so the
    // selection returns without a new press.
    TouchSimulator::move({110, 100});
    EXPECT_TRUE(left->isSelected());
    // A cancel inside the item clears the selection but, unlike a release there, does not fire.
    TouchSimulator::cancel({110, 100});
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuTest, DisabledAndInvisibleItemsDoNotReactAndLetTheTouchThrough) {
    std::vector<std::string> below;
    auto* fallback = EventListenerTouchOneByOne::create();
    fallback->onTouchBegan = [&below](Touch*, Event*) {
        below.push_back("below");
        return true;
    };
    // Priority 1 is served after the scene graph listeners, so this one hears a touch that the
    // menu has let pass.
    director().getEventDispatcher()->addEventListenerWithFixedPriority(fallback, 1);
    left->setEnabled(false);
    right->setVisible(false);
    EXPECT_FALSE(left->isEnabled());
    NodeDescription description;
    left->describe(description);
    EXPECT_EQ(description.enabled, 0);
    TouchSimulator::tap({100, 100});
    TouchSimulator::tap({300, 100});
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(below.size(), 2u);
    left->setEnabled(true);
    right->setVisible(true);
    TouchSimulator::tap({100, 100});
    TouchSimulator::tap({300, 100});
    EXPECT_EQ(activated, (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(below.size(), 2u);  // the menu swallowed the claimed touches
}

TEST_F(MenuTest, ItemDisabledWhileHeldDoesNotFire) {
    TouchSimulator::press({100, 100});
    // The press has already claimed the item, so the enabled state has to be looked at again on
    // release.
    left->setEnabled(false);
    TouchSimulator::release({100, 100});
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
    int calls = 0;
    // Replaces the recording callback, so `activated` plays no part here. The touch handling that
    // calls this must be able to finish on a menu that has just left the scene.
    left->setCallback([this, &calls](Ref*) {
        ++calls;
        menu->removeFromParent();
    });
    TouchSimulator::tap({100, 100});
    // Lets go of the pooled references, so `menu` and `left` must not be used from here on.
    AutoreleasePool::getInstance().drain();
    TouchSimulator::tap({100, 100});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, TheTopMostOverlappingItemWinsAndAMenuUnderAHiddenParentIsDeaf) {
    MenuItem* cover = item("cover", {120, 100});
    // `cover` spans x 70 to 170 and `left` 50 to 150, so (110, 100) lies in both and z 5 decides
    // for `cover`.
    menu->addChild(cover, 5);
    TouchSimulator::tap({110, 100});
    EXPECT_EQ(activated, (std::vector<std::string>{"cover"}));
    Node* holder = Node::create();
    scene->addChild(holder);
    // Without cleanup the menu keeps its listener while it changes parents.
    menu->removeFromParentAndCleanup(false);
    holder->addChild(menu);
    holder->setVisible(false);
    TouchSimulator::tap({300, 100});
    EXPECT_EQ(activated.size(), 1u);
    holder->setVisible(true);
    TouchSimulator::tap({300, 100});
    EXPECT_EQ(activated.back(), "right");
}

TEST_F(MenuTest, AMenuReaddedAfterCleanupListensAgain) {
    // Holds the menu while it has no parent.
    Ptr<Menu> keep(menu);
    menu->removeFromParent();  // cleanup drops its listener
    scene->addChild(menu);
    TouchSimulator::tap({300, 100});
    EXPECT_EQ(activated, (std::vector<std::string>{"right"}));
}

TEST_F(MenuTest, TapNodeHitsTheItemsWorldCentreEvenInsideAMovedScaledParent) {
    Node* holder = Node::create();
    holder->setPosition(200, 300);
    holder->setScale(0.5f);
    scene->addChild(holder);
    menu->removeFromParentAndCleanup(false);
    holder->addChild(menu);
    // The holder maps a point p to (200, 300) + 0.5 * p, so the centre of `right` lands at (350,
    // 350) and that of `left` at (250, 350).
    TouchSimulator::tapNode(right);
    TouchSimulator::tapNode(left);
    EXPECT_EQ(activated, (std::vector<std::string>{"right", "left"}));
    // `left` now covers x 225 to 275 and y 337.5 to 362.5, far from this point.
    TouchSimulator::tap({100, 100});  // where `left` would be without the parent's transform
    EXPECT_EQ(activated.size(), 2u);
}
