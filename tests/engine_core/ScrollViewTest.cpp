/*
 * Drives a ScrollView with simulated touches and wheel steps and checks the content offset they
 * leave. The fixture puts one vertical view in a running scene and acts as its delegate, counting
 * the scroll calls. Its offset y runs from -600, with the top rows shown, to 0, with the bottom
 * rows shown, so a finger or wheel that moves the content up raises the offset. Touches go through
 * TouchSimulator and wheel steps straight to the event dispatcher; where a bounce or animation may
 * follow, the director has to be ticked before the resting offset is read.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/ScrollView.h"
#include "engine/core/TouchSimulator.h"

using namespace engine;

// A vertical list window of 640 x 400 at (0, 200) onto 1000 points of content.
class ScrollViewTest : public CoreTest, public ScrollViewDelegate {
protected:
    void SetUp() override {
        // The base class resets the director, so this has to run before the scene is started.
        CoreTest::SetUp();
        scene = runScene();
        view = ScrollView::create({640, 400});
        view->setPosition(0, 200);
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize({640, 1000});
        view->setDelegate(this);
        scene->addChild(view);
        view->setContentOffset({0, -600});  // top rows shown
        // The delegate is already set when the offset changes above, and that change is reported
        // too, so the count is cleared last.
        scrolls = 0;
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    float offsetY() const { return view->getContentOffset().y; }
    // Ticks until any bounce-back has settled.
    void settle() {
        // Thirty ticks of 1/60 second give half a second of engine time.
        for (int i = 0; i < 30; ++i) tick();
    }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    int scrolls = 0;
};

TEST_F(ScrollViewTest, OffsetRangeRunsFromTopShownToBottomShown) {
    // The lowest offset is the view height less the content height, 400 - 1000 = -600.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -600));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(view->getContentSize(), Size(640, 1000));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(640, 1000));
    EXPECT_EQ(view->getViewSize(), Size(640, 400));
    // The view's own frame is the window.
    EXPECT_EQ(view->getWorldBoundingBox(), Rect(0, 200, 640, 400));
    // The offset is the container's position inside the view.
    EXPECT_EQ(view->getContainer()->getPosition(), Vec2(0, -600));
}

// A drag of `dy` from the top-shown offset, and where the offset must rest afterwards.
struct DragCase {
    const char* name;
    float startOffset;
    // A positive value moves the finger up, and the offset rises with it.
    float dy;
    // This is startOffset + dy held within -600 to 0: -600 + 250 gives -350, while -100 + 500 =
    // 400 is cut to 0.
    float rest;
};

class ScrollDrag : public ScrollViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDrag, DraggingMovesTheContainerAndEndsInsideTheRange) {
    const DragCase& c = GetParam();
    for (bool bounce : {true, false}) {
        // The first pass leaves the view at its resting offset, so the second has to be put back
        // at the start.
        view->setContentOffset({0, c.startOffset});
        view->setBounceable(bounce);
        TouchSimulator::press({320, 300});
        EXPECT_TRUE(view->isDragging());
        for (int i = 1; i <= 4; ++i) {
            // Each position is worked out from the starting point, so the fourth move lands
            // exactly where the finger is released. With a dy of 500 the finger ends at y 800,
            // above the window's top edge at 600, and the drag must still count.
            TouchSimulator::move({320, 300 + c.dy * static_cast<float>(i) / 4});
            tick();
        }
        // While the finger is down a bounceable view may overshoot, but only by a little.
        EXPECT_GE(offsetY(), -600 - 100.0f) << c.name;
        EXPECT_LE(offsetY(), 0 + 100.0f) << c.name;
        // Without bounce the limit holds during the drag itself, so the resting offset is reached
        // before the release.
        if (!bounce) {
            EXPECT_FLOAT_EQ(offsetY(), c.rest) << c.name;
        }
        TouchSimulator::release({320, 300 + c.dy});
        EXPECT_FALSE(view->isDragging());
        // A bounceable view may have been let go beyond its range and needs these ticks to come
        // back.
        settle();
        EXPECT_FLOAT_EQ(offsetY(), c.rest) << c.name << (bounce ? " bounceable" : " clamped");
        EXPECT_FLOAT_EQ(view->getContentOffset().x, 0.0f) << "vertical views keep x";
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, ScrollDrag,
                         ::testing::Values(DragCase{"UpWithinRange", -600, 250, -350},
                                           DragCase{"DownPastTheTop", -600, -300, -600},
                                           DragCase{"UpPastTheBottom", -100, 500, 0},
                                           DragCase{"WholeRange", -600, 600, 0}),
                         [](const ::testing::TestParamInfo<DragCase>& param) {
                             return param.param.name;
                         });

TEST_F(ScrollViewTest, DelegateHearsEveryOffsetChange) {
    view->setContentOffset({0, -300});
    EXPECT_EQ(scrolls, 1);
    TouchSimulator::drag({320, 300}, {320, 350}, 5);
    // The drag adds one call for each of its five moves to the one from the direct change, and
    // takes the offset from -300 to -250.
    EXPECT_EQ(scrolls, 6);
    // The flag outlasts the release, so it can still be asked after the drag has ended.
    EXPECT_TRUE(view->isTouchMoved());
    scrolls = 0;
    view->setContentOffset({0, -500}, true);
    // An animated change moves nothing in the call itself; the offset follows with the ticks.
    EXPECT_FLOAT_EQ(offsetY(), -250);  // animated: not there yet
    settle();
    EXPECT_FLOAT_EQ(offsetY(), -500);
    EXPECT_GE(scrolls, 5);  // one per animated frame, and the last one at the end
}

TEST_F(ScrollViewTest, TouchesOutsideTheWindowOrWhileDisabledDoNotScroll) {
    // The drag ends inside the window, at y 300, so it is the starting point that decides whether
    // the view takes it.
    TouchSimulator::drag({320, 100}, {320, 300}, 4);  // begins below the window
    EXPECT_FLOAT_EQ(offsetY(), -600);
    view->setTouchEnabled(false);
    TouchSimulator::drag({320, 300}, {320, 500}, 4);
    EXPECT_FLOAT_EQ(offsetY(), -600);
    view->setTouchEnabled(true);
    TouchSimulator::drag({320, 300}, {320, 500}, 4);
    EXPECT_FLOAT_EQ(offsetY(), -400);
    // Four moves from the last drag alone: the two refused drags must not have reached the
    // delegate.
    EXPECT_EQ(scrolls, 4);
}

TEST_F(ScrollViewTest, ContainsExactlyThePointsOfItsWindowWhereverItsParentIs) {
    EXPECT_TRUE(view->containsWorldPoint({0, 200}));
    // The points tested lie just inside and just outside the top edge; y 600 itself is left open.
    EXPECT_TRUE(view->containsWorldPoint({639, 599}));
    EXPECT_FALSE(view->containsWorldPoint({320, 199}));
    EXPECT_FALSE(view->containsWorldPoint({320, 601}));
    Layer* holder = Layer::create();
    holder->setPosition(50, 100);
    scene->addChild(holder);
    ScrollView* inner = ScrollView::create({100, 100});
    inner->setPosition(10, 10);
    holder->addChild(inner);
    // The holder's (50, 100) and the view's (10, 10) add up, so the window covers x 60 to 160 and
    // y 110 to 210 in the world.
    EXPECT_TRUE(inner->containsWorldPoint({65, 115}));
    EXPECT_FALSE(inner->containsWorldPoint({15, 15}));  // inside the view's own frame, not the world's
}

TEST_F(ScrollViewTest, ClaimsWithoutSwallowingSoAButtonListAndTheListBothHearTheTouch) {
    std::vector<std::string> heard;
    Node* row = Node::create();
    view->getContainer()->addChild(row);
    auto* button = EventListenerTouchOneByOne::create();
    // A swallowing button would keep the touch from the listeners after it, and the list would not
    // scroll.
    button->setSwallowTouches(false);
    button->onTouchBegan = [&heard](Touch*, Event*) {
        heard.push_back("button");
        return true;
    };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(button, row);
    auto* below = EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&heard](Touch*, Event*) {
        heard.push_back("below");
        return true;
    };
    // A positive fixed priority is served after the scene graph listeners, so this one hears the
    // touch only if neither the button nor the view swallowed it.
    director().getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    TouchSimulator::drag({320, 300}, {320, 400}, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"button", "below"}));
    // The offset has followed the finger's 100 points, from -600 to -500, so the view took the
    // touch as well.
    EXPECT_FLOAT_EQ(offsetY(), -500);
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewRestsWithItsTopShown) {
    view->setContentSize({640, 250});
    view->setContentOffset({0, 150});
    // The finger pulls the rows 100 points down, although short content has no room to scroll, and
    // the offset must return to 150.
    TouchSimulator::drag({320, 300}, {320, 200}, 4);
    settle();
    EXPECT_FLOAT_EQ(offsetY(), 150);  // view height - content height
}

TEST_F(ScrollViewTest, VerticalListsOpenWithTheirTopShown) {
    struct Case {
        float contentHeight;
        // Each offset is 400 less the content height, which gives a negative, a zero and a
        // positive result.
        float expectedOffset;
    } cases[] = {{1000, -600}, {400, 0}, {250, 150}};
    for (const Case& c : cases) {
        Node* container = Node::create();
        ScrollView* list = ScrollView::createVertical({640, 400}, c.contentHeight, container);
        ASSERT_NE(list, nullptr);
        // The caller's node becomes the container itself, so rows can be added to it directly.
        EXPECT_EQ(list->getContainer(), container);
        EXPECT_EQ(list->getDirection(), ScrollView::Direction::VERTICAL);
        EXPECT_FLOAT_EQ(list->getContentSize().width, 640);
        EXPECT_FLOAT_EQ(list->getContentSize().height, c.contentHeight);
        EXPECT_FLOAT_EQ(list->getContentOffset().x, 0);
        EXPECT_FLOAT_EQ(list->getContentOffset().y, c.expectedOffset) << c.contentHeight;
    }
}

TEST_F(ScrollViewTest, HorizontalViewsScrollInXAndClipToTheWindow) {
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    // The content is 1000 points wider than the window, so the offset x runs from -1000 to 0.
    view->setContentSize({1640, 400});
    view->setContentOffset({0, 0});
    view->setBounceable(false);
    TouchSimulator::drag({500, 300}, {100, 350}, 4);
    // The finger goes 400 points left and 50 up, and the upward part is ignored.
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -400);
    EXPECT_FLOAT_EQ(offsetY(), 0);
    TouchSimulator::drag({100, 300}, {600, 300}, 4);
    // Moving 500 points right from -400 would give 100, which is cut to 0.
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    RecordingRenderer renderer;
    // The director is given the address of a local renderer, so every tick has to come before the
    // test body ends.
    director().setRenderer(&renderer);
    tick();
    ASSERT_EQ(renderer.clips.size(), 1u);
    EXPECT_EQ(renderer.clips[0], Rect(0, 200, 640, 400));
    // Each clip pushed while drawing has been popped again.
    EXPECT_EQ(renderer.depth, 0);
}

TEST_F(ScrollViewTest, UnanimatedOffsetIsImmediateAndNotClampedWhenBounceable) {
    view->setContentOffset({0, -700});
    // A bounceable view accepts an offset 100 points beyond its range; with bounce off, the same
    // call below stops at -600.
    EXPECT_FLOAT_EQ(offsetY(), -700);
    view->setBounceable(false);
    view->setContentOffset({0, -700});
    EXPECT_FLOAT_EQ(offsetY(), -600);
}

// A wheel scroll of `steps` at `point` from the top-shown offset, and where the offset must be.
struct WheelCase {
    const char* name;
    Vec2 point;
    // A negative y scrolls towards the bottom rows and raises the offset.
    Vec2 steps;
    // A view at its limit still takes the wheel and tells its delegate, although the offset stays,
    // as in the case of scrolling up at the top.
    bool taken;
    float offset;
};

class ScrollWheel : public ScrollViewTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ScrollWheel, MovesTheContentByItsStepWithinTheRange) {
    const WheelCase& c = GetParam();
    EXPECT_EQ(director().getEventDispatcher()->dispatchScroll(c.point, c.steps), c.taken);
    EXPECT_FLOAT_EQ(offsetY(), c.offset);
    EXPECT_EQ(scrolls > 0, c.taken) << "the delegate hears a scroll that was taken";
    // One tick is enough to show a bounce or animation that the wheel had started.
    tick();
    EXPECT_FLOAT_EQ(offsetY(), c.offset) << "no bounce or animation follows";
}

// The expected offsets are built from WHEEL_STEP, so they follow a changed step size. The case of
// 40 steps needs a step of at least 15 points to cover the whole range of 600.
INSTANTIATE_TEST_SUITE_P(
    Wheel, ScrollWheel,
    ::testing::Values(
        WheelCase{
            "OneStepTowardsTheBottom", {320, 400}, {0, -1}, true, -600 + ScrollView::WHEEL_STEP},
        WheelCase{
            "TouchpadFraction", {320, 400}, {0, -0.5f}, true, -600 + ScrollView::WHEEL_STEP / 2},
        WheelCase{"UpAtTheTopStaysAtTheTop", {320, 400}, {0, 3}, true, -600},
        WheelCase{"FarDownStopsAtTheBottom", {320, 400}, {0, -40}, true, 0},
        WheelCase{"SidewaysOnAVerticalList", {320, 400}, {2, 0}, false, -600},
        WheelCase{"OutsideTheWindow", {320, 100}, {0, -1}, false, -600}),
    [](const auto& wheel) { return std::string(wheel.param.name); });

TEST_F(ScrollViewTest, TheWheelFiresNoButtonAndWaitsWhileAFingerIsDownOrTouchesAreOff) {
    int fired = 0;
    MenuItem* row = MenuItem::create([&](Ref*) { ++fired; });
    row->setContentSize({640, 100});
    // Content height 950 lies at 950 - 600 + 200 = 550 in the world, where the wheel is turned
    // below.
    row->setPosition(320, 950);  // the top row, under the pointer
    Menu* menu = Menu::create(row, nullptr);
    menu->setSwallowTouches(false);
    view->getContainer()->addChild(menu);
    EventDispatcher& dispatcher = *director().getEventDispatcher();
    EXPECT_TRUE(dispatcher.dispatchScroll({320, 550}, {0, -1}));
    EXPECT_EQ(fired, 0);
    // A wheel step must not leave a touch behind that the dispatcher still counts as down.
    EXPECT_EQ(dispatcher.getActiveTouchCount(), 0u);

    TouchSimulator::press({320, 300});
    EXPECT_FALSE(dispatcher.dispatchScroll({320, 550}, {0, -1})) << "a drag owns the view";
    TouchSimulator::release({320, 300});
    view->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher.dispatchScroll({320, 550}, {0, -1}));
    // One step in all: the two refused wheel turns left the offset alone.
    EXPECT_FLOAT_EQ(offsetY(), -600 + ScrollView::WHEEL_STEP);
}

TEST_F(ScrollViewTest, TheTopMostViewUnderThePointerTakesTheWheelAndAModalPanelKeepsIt) {
    Layer* panel = Layer::create();
    scene->addChild(panel, 1);
    ScrollView* over = ScrollView::create({300, 200});
    // The panel's list covers x 0 to 300 and y 300 to 500, so (100, 400) lies over both lists and
    // (500, 400) over the lower one alone.
    over->setPosition(0, 300);
    over->setDirection(ScrollView::Direction::VERTICAL);
    over->setContentSize({300, 800});
    over->setContentOffset({0, -600});
    panel->addChild(over);
    EventDispatcher& dispatcher = *director().getEventDispatcher();
    EXPECT_TRUE(dispatcher.dispatchScroll({100, 400}, {0, -1}));
    EXPECT_FLOAT_EQ(over->getContentOffset().y, -600 + ScrollView::WHEEL_STEP);
    EXPECT_FLOAT_EQ(offsetY(), -600) << "the view beneath stays";
    EXPECT_TRUE(dispatcher.dispatchScroll({500, 400}, {0, -1}));
    EXPECT_FLOAT_EQ(offsetY(), -600 + ScrollView::WHEEL_STEP) << "beside the panel's list";

    panel->setModal(true);
    // The wheel counts as taken although nothing scrolls, because the modal panel stops it from
    // reaching the view beneath.
    EXPECT_TRUE(dispatcher.dispatchScroll({500, 400}, {0, -1}));
    EXPECT_FLOAT_EQ(offsetY(), -600 + ScrollView::WHEEL_STEP) << "the panel keeps the wheel";
    EXPECT_TRUE(dispatcher.dispatchScroll({100, 400}, {0, -1}));
    // Being modal does not block the panel's own list, which has now moved by its second step.
    EXPECT_FLOAT_EQ(over->getContentOffset().y, -600 + 2 * ScrollView::WHEEL_STEP);
}
