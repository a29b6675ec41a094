// The list window every scrolling list of the game is built with (ScrollList): where the rows
// stand, what the delegate hears on opening, scrolling and closing, and that closing or
// reopening leaves nothing of the old window behind. The lists' own tests and the gallery
// show each list on it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine_core/CoreFixture.h"
#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"
#include "engine/core/ScrollView.h"
#include "kitchen/ScrollList.h"
#include "kitchen/ScrollMenu.h"

namespace {

constexpr float VIEW_HEIGHT = 300.0f;
constexpr float ROW_HEIGHT = 100.0f;

// Counts what it hears and the offset it was told of last.
struct CountingDelegate : engine::ScrollViewDelegate {
    void scrollViewDidScroll(engine::ScrollView* view) override {
        ++myScrolls;
        myLastOffset = view->getContentOffset().y;
    }
    int myScrolls = 0;
    float myLastOffset = 0.0f;
};

class ScrollListTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        myParent = engine::Node::create();
    }
    void TearDown() override {
        myParent = nullptr;
        CoreTest::TearDown();
    }
    // `count` rows of ROW_HEIGHT from the window's top, as the lists place them.
    static std::vector<engine::MenuItem*> rows(int count) {
        std::vector<engine::MenuItem*> made;
        for (int k = 0; k < count; ++k) {
            engine::MenuItem* row = engine::MenuItem::create([](engine::Ref*) {});
            row->setContentSize(engine::Size(200.0f, ROW_HEIGHT));
            row->setPosition(100.0f, VIEW_HEIGHT - ROW_HEIGHT / 2 - ROW_HEIGHT * k);
            made.push_back(row);
        }
        return made;
    }
    ScrollList::Window window(float contentHeight) const {
        ScrollList::Window w;
        w.parent = myParent.get();
        w.place = engine::Vec2(20.0f, 40.0f);
        w.z = 7;
        w.viewSize = engine::Size(640.0f, VIEW_HEIGHT);
        w.contentHeight = contentHeight;
        return w;
    }

    engine::Ptr<engine::Node> myParent;
};

TEST_F(ScrollListTest, OpensShowingTheFirstRowAtTheTopOfTheWindow) {
    struct Case {
        const char* name;
        int rows;
        float content;
    };
    const Case cases[] = {{"longer than the window", 5, 500.0f},
                          {"as high as the window", 2, VIEW_HEIGHT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollList list;
        CountingDelegate delegate;
        const std::vector<engine::MenuItem*> made = rows(c.rows);
        list.open(window(c.content), made, &delegate);
        engine::ScrollView* view = list.getScrollView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getParent(), myParent.get());
        EXPECT_EQ(view->getLocalZOrder(), 7);
        EXPECT_EQ(view->getPosition(), engine::Vec2(20.0f, 40.0f));
        EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::VERTICAL);
        EXPECT_FLOAT_EQ(view->getContentSize().height, c.content);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, VIEW_HEIGHT - c.content);
        EXPECT_EQ(view->getDelegate(), &delegate);
        EXPECT_EQ(delegate.myScrolls, 0) << "the opening is not a scroll";
        EXPECT_EQ(list.getRows(), made);
        for (engine::MenuItem* row : made) {
            EXPECT_EQ(row->getParent(), list.getMenu());
        }
        // The first row's top is the content's top, and the window shows it at its own top.
        EXPECT_FLOAT_EQ(list.getMenu()->getPositionY() + made[0]->getPositionY(),
                        c.content - ROW_HEIGHT / 2);
        EXPECT_FLOAT_EQ(list.heightInWindow(*made[0]), VIEW_HEIGHT - ROW_HEIGHT / 2);
        list.close();
    }
}

TEST_F(ScrollListTest, TheDelegateHearsScrollsUntilTheWindowCloses) {
    ScrollList list;
    CountingDelegate delegate;
    const std::vector<engine::MenuItem*> made = rows(5);
    list.open(window(500.0f), made, &delegate);
    engine::Ptr<engine::ScrollView> view = list.getScrollView();

    view->setContentOffset(engine::Vec2(0.0f, -100.0f));
    EXPECT_EQ(delegate.myScrolls, 1);
    EXPECT_FLOAT_EQ(delegate.myLastOffset, -100.0f);
    // Scrolled 100 down: the first row has moved up by as much.
    EXPECT_FLOAT_EQ(list.heightInWindow(*made[0]), VIEW_HEIGHT - ROW_HEIGHT / 2 + 100.0f);

    list.close();
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(view->getDelegate(), nullptr);
    EXPECT_TRUE(list.getRows().empty());
    EXPECT_EQ(list.getMenu(), nullptr);
    for (engine::MenuItem* row : made) {
        EXPECT_EQ(row->getParent(), nullptr);
    }
    view->setContentOffset(engine::Vec2(0.0f, -150.0f));
    EXPECT_EQ(delegate.myScrolls, 1) << "a closed window tells nobody";
    EXPECT_FLOAT_EQ(list.heightInWindow(*made[0]), 0.0f);
    list.close();  // closing twice is harmless
}

TEST_F(ScrollListTest, ReopeningReplacesTheWindowAndReleasingKeepsIt) {
    ScrollList list;
    CountingDelegate delegate;
    list.open(window(500.0f), rows(5), &delegate);
    engine::Ptr<engine::ScrollView> first = list.getScrollView();
    list.open(window(VIEW_HEIGHT), rows(1), &delegate);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getDelegate(), nullptr);
    EXPECT_NE(list.getScrollView(), first.get());
    EXPECT_EQ(myParent->getChildren().size(), 1u);
    EXPECT_EQ(list.getRows().size(), 1u);

    list.releaseDelegate();
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(list.getScrollView()->getDelegate(), nullptr);
    EXPECT_EQ(list.getScrollView()->getParent(), myParent.get());
}

}  // namespace
