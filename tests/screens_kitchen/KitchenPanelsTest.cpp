// The kitchen's panels (the ingredient picker, the method picker and a result) own every touch
// while they are shown: taps all over the screen beside their own buttons change nothing.

#include "KitchenScreenTest.h"
#include "support/PanelTouches.h"

namespace {

using Harness = screens::ScreenHarness;

// Opens one of three panels over the kitchen, taps around it and checks that the kitchen's state
// is the same as before. openPanel walks the normal path from ingredients to method to cook and
// stops at the panel asked for, so each later panel builds on the steps of the earlier ones.
enum class Panel { INGREDIENT_PICKER, METHOD_PICKER, RESULT };

class KitchenPanelsTest : public KitchenScreenTest, public ::testing::WithParamInterface<Panel> {
protected:
    // Opens the panel over the kitchen, with an ingredient in a slot, and returns it.
    engine::Node* openPanel(Panel panel) {
        const std::array<int, 2> pair = findUnknownPair(3);
        giveStock(pair[0], 3);
        giveStock(pair[1], 3);
        openKitchen();
        openPicker();
        pick(pair[0]);
        // Returns with the picker still open and one unit picked, so a stray tap that changed the
        // selection would be noticed.
        if (panel == Panel::INGREDIENT_PICKER) {
            return picker();
        }
        pick(pair[1]);
        confirmPicker();
        if (panel == Panel::METHOD_PICKER) {
            harness().tap(kitchen().getMethodButton());
            harness().runFrames(1);
            return kitchen().getCookMethodMenu();
        }
        chooseMethod(2);
        // The pair matches no recipe, so the result shown is the failure, which places nothing in
        // the window.
        cook();
        consumed(pair[0]);
        consumed(pair[1]);
        // Lets the result finish appearing before the taps begin.
        harness().runSeconds(1.5);
        return kitchen().getResultLayer();
    }
};

TEST_P(KitchenPanelsTest, NothingBeneathTheShownPanelReactsToATap) {
    startGame();
    engine::Node* panel = openPanel(GetParam());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isEffectivelyVisible());
    // The state is recorded after the panel has opened, so that opening it does not count as a
    // change.
    const std::array<int, 3> slots = heldSlots();
    const int method = kitchen().myCookMethodIndex;
    const bool pickerOpen = picker() != nullptr;
    const size_t sounds = Harness::playedPaths("playEffect").size();
    const int taps = screens::tapAroundPanelInGame(harness(), panel);
    // Guards against an empty pass: with few or no taps made, the checks below would prove
    // nothing.
    EXPECT_GT(taps, 200);
    EXPECT_TRUE(panel->isEffectivelyVisible());
    // Compares the number of effects played, which also catches a button that makes a sound but
    // changes no other state checked here.
    EXPECT_EQ(Harness::playedPaths("playEffect").size(), sounds) << "a button reacted";
    EXPECT_EQ(heldSlots(), slots);
    EXPECT_EQ(kitchen().myCookMethodIndex, method);
    EXPECT_EQ(picker() != nullptr, pickerOpen);
    EXPECT_EQ(kitchen().myPage, 0);
    EXPECT_EQ(kitchen().getSweetCreationList(), nullptr);
    EXPECT_EQ(onSale(), 0);
    expectUnitsAccounted("the taps around the panel");
}

INSTANTIATE_TEST_SUITE_P(Panels, KitchenPanelsTest,
                         ::testing::Values(Panel::INGREDIENT_PICKER, Panel::METHOD_PICKER,
                                           Panel::RESULT),
                         [](const auto& panel) {
                             switch (panel.param) {
                                 case Panel::INGREDIENT_PICKER:
                                     return std::string("IngredientPicker");
                                 case Panel::METHOD_PICKER:
                                     return std::string("MethodPicker");
                                 case Panel::RESULT:
                                     // Leaves the switch for the return below it, so the function
                                     // gives a name on every path.
                                     break;
                             }
                             return std::string("Result");
                         });

}  // namespace
