/*
 * Checks that a modal layer keeps touches from what lies beneath it, while its own contents and a
 * layer drawn above it still get them. Buttons append to `heard` when they fire, at the end of a
 * tap, and the two plain listeners append when a touch begins, so the list shows who took part and
 * in what order. The tests change the panel's visibility, modality or place in the scene and
 * compare the list again.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/TouchSimulator.h"

using namespace engine;

// A screen with a button at (100, 100) and a fixed-priority listener, a modal panel over it
// with a disabled button lying over the screen's and an enabled one at (300, 300) next to a
// listener that shares touches (as a scrolling list does), and a bar drawn above the panel.
class ModalLayerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = runScene();
        Layer* screen = Layer::create();
        scene->addChild(screen, 0);
        screen->addChild(Menu::create(item("screen", {100, 100}), nullptr));
        // Served after the scene graph listeners, so it stays silent when a menu swallows the
        // touch.
        auto* fixed = EventListenerTouchOneByOne::create();
        fixed->onTouchBegan = [this](Touch*, Event*) {
            heard.push_back("fixed");
            return true;
        };
        director().getEventDispatcher()->addEventListenerWithFixedPriority(fixed, 100);

        panel = Layer::create();
        panel->setModal(true);
        scene->addChild(panel, 1);
        MenuItem* cover = item("cover", {100, 100});
        // A disabled item claims nothing, so a tap on it would fall through to the screen's button
        // if the panel were not modal.
        cover->setEnabled(false);
        panel->addChild(Menu::create(cover, item("panel", {300, 300}), nullptr));
        // Added after the panel's menu at the same z, so its listener is asked first; it does not
        // swallow, and the menu still gets the touch.
        Node* list = Node::create();
        panel->addChild(list);
        auto* sharing = EventListenerTouchOneByOne::create();
        sharing->onTouchBegan = [this](Touch*, Event*) {
            heard.push_back("list");
            return true;
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(sharing, list);

        Layer* bar = Layer::create();
        scene->addChild(bar, 2);
        bar->addChild(Menu::create(item("bar", {500, 50}), nullptr));
    }
    MenuItem* item(const std::string& name, const Vec2& position) {
        MenuItem* it = MenuItem::create([this, name](Ref*) { heard.push_back(name + " fired"); });
        it->setContentSize({100, 50});
        it->setPosition(position);
        return it;
    }

    Scene* scene = nullptr;
    Layer* panel = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ModalLayerTest, NothingBeneathAShownPanelHearsATouchWhereverItBegins) {
    // One point over a button, one over none and one at negative coordinates: blocking does not
    // depend on where the touch falls.
    for (const Vec2& point : {Vec2(100, 100), Vec2(600, 900), Vec2(-20, -20)}) {
        TouchSimulator::tap(point);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"list", "list", "list"}));
}

TEST_F(ModalLayerTest, ThePanelsOwnButtonsAndWhatLiesAboveItStillWork) {
    TouchSimulator::tap({300, 300});
    // The bar's menu lies above the panel and swallows the touch, so the list is not heard.
    TouchSimulator::tap({500, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"list", "panel fired", "bar fired"}));
}

TEST_F(ModalLayerTest, AHiddenOrNoLongerModalPanelLetsTouchesThrough) {
    panel->setVisible(false);
    TouchSimulator::tap({100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"screen fired"}));
    heard.clear();
    panel->setVisible(true);
    panel->setModal(false);
    TouchSimulator::tap({100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"list", "screen fired"}));
    heard.clear();
    // No button lies here, so the touch passes right through to the fixed listener.
    TouchSimulator::tap({600, 900});
    EXPECT_EQ(heard, (std::vector<std::string>{"list", "fixed"}));
}

TEST_F(ModalLayerTest, APanelRemovedAndAddedAgainStaysModal) {
    Ptr<Layer> keep(panel);
    panel->removeFromParent();
    TouchSimulator::tap({100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"screen fired"}));
    heard.clear();
    scene->addChild(panel, 1);
    TouchSimulator::tap({100, 100});
    // Removal with cleanup dropped the list's listener and nothing registers it again, so even
    // "list" is missing. gtest evaluates the message on failure only, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(heard.empty()) << heard.front();
}

TEST_F(ModalLayerTest, ATouchBegunBeforeThePanelShowedEndsWhereItBegan) {
    panel->setVisible(false);
    TouchSimulator::press({100, 100});
    // The screen's button claimed the touch at the press, and showing the panel later does not
    // take that claim away.
    panel->setVisible(true);
    TouchSimulator::release({100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"screen fired"}));
}
