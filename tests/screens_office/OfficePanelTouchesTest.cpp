// Every panel of the office owns every touch while it is shown: taps all over the screen
// around the panel's own buttons (and beside the footer, drawn above everything) change
// nothing of the office beneath.

#include <functional>
#include <string>

#include "OfficeScreenTest.h"
#include "frame/AudioManager.h"
#include "frame/LanguageChoicePanel.h"
#include "support/PanelTouches.h"

namespace office {
namespace {

// What a tap reaching the office beneath a panel would change.
struct OfficeState {
    // Shared by the office's panels, so it is already true when the language choice or the payment
    // dialog is open; only a change from the state at opening matters.
    bool popUp;
    bool helpOpen;
    bool fileOpen;
    bool dialogShown;
    bool sound;
    size_t urlsOpened;
    // Catches a tap that reached a button with a sound even if nothing opened. It is a running
    // total, so it can be compared only with an earlier reading.
    size_t effectsPlayed;
    // Changes when a tap gets through to something that leaves the office for another menu.
    int screen;

    // Compares field by field, so a field added to the struct goes unchecked until it is added
    // here as well.
    bool operator==(const OfficeState& other) const {
        return popUp == other.popUp && helpOpen == other.helpOpen && fileOpen == other.fileOpen &&
               dialogShown == other.dialogShown && sound == other.sound &&
               urlsOpened == other.urlsOpened && effectsPlayed == other.effectsPlayed &&
               screen == other.screen;
    }
};

// One panel to test. The name becomes part of the test's name, so it must be unique and made of
// letters and digits. The fixture is named with the class keyword in the signature because it is
// defined only further down.
struct PanelCase {
    const char* name;
    // Opens the panel and returns its node.
    std::function<engine::Node*(class OfficePanelTouchesTest&)> open;
};

// The opening functions in the table are plain lambdas, not members, so the fixture makes the
// helpers they call public through using declarations.
class OfficePanelTouchesTest : public OfficeScreenTest,
                               public ::testing::WithParamInterface<PanelCase> {
public:
    // The values are matched to OfficeState by position. Two swapped flags would still compile, so
    // keep the order of the fields.
    OfficeState state() {
        return {office()->myPopUpFlag,
                office()->getHelpMenu() != nullptr,
                office()->getMadeSweets() != nullptr,
                office()->getPaymentDialog()->isVisible(),
                AudioManager::loadSoundSettings(),
                harness().host().countOf("openUrl"),
                ScreenHarness::playedPaths("playEffect").size(),
                scene().getCurrentMenu()};
    }
    using OfficeScreenTest::harness;
    using OfficeScreenTest::office;
    using OfficeScreenTest::openFile;
    using OfficeScreenTest::openHelp;
    using OfficeScreenTest::openPaymentDialog;
    using OfficeScreenTest::pay;
    using OfficeScreenTest::seconds;
};

TEST_P(OfficePanelTouchesTest, NothingOfTheOfficeBeneathReacts) {
    SavedGame game;
    game.money = 3500000;
    // Ten is low enough for the ending cases to pay the debt off with 20, leaving -10; the other
    // cases do not pay.
    game.debt = 10;
    startInOffice(game);
    engine::Node* panel = GetParam().open(*this);
    ASSERT_NE(panel, nullptr);
    // Taken after the panel is open, since opening it may itself set the pop-up flag and play
    // effects.
    const OfficeState before = state();
    // Unchanged state proves little if hardly any taps were made, hence the lower bound.
    EXPECT_GT(screens::tapAroundPanelInGame(harness(), panel), 50);
    EXPECT_TRUE(state() == before);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, OfficePanelTouchesTest,
    ::testing::Values(PanelCase{"Help",
                                [](OfficePanelTouchesTest& fixture) -> engine::Node* {
                                    return fixture.openHelp();
                                }},
                      PanelCase{"MadeSweetsFile",
                                [](OfficePanelTouchesTest& fixture) -> engine::Node* {
                                    return fixture.openFile();
                                }},
                      PanelCase{"PaymentDialog",
                                [](OfficePanelTouchesTest& fixture) -> engine::Node* {
                                    fixture.openPaymentDialog();
                                    return fixture.office()->getPaymentDialog();
                                }},
                      PanelCase{"LanguageChoice",
                                [](OfficePanelTouchesTest& fixture) -> engine::Node* {
                                    // EXPECT is used because ASSERT returns without a value, which
                                    // a lambda returning a node cannot do. A panel that failed to
                                    // open comes back null and stops the test at its own null
                                    // check.
                                    EXPECT_TRUE(fixture.harness().tap(
                                        fixture.office()->getLanguageButton()));
                                    fixture.harness().runFrames(1);
                                    return fixture.office()->getLanguageChoice();
                                }},
                      PanelCase{"EndingBeforeItReacts",
                                [](OfficePanelTouchesTest& fixture) -> engine::Node* {
                                    // Returned at once, while the ending still ignores taps on its
                                    // panel and its OK button.
                                    fixture.pay("20");
                                    return fixture.office()->getEnding().myLayer;
                                }},
                      PanelCase{"EndingOnceItReacts",
                                [](OfficePanelTouchesTest& fixture) -> engine::Node* {
                                    fixture.pay("20");
                                    // Four seconds is past the 3.6 s during which the ending does
                                    // not react. A tap may now close it and restart the music,
                                    // which OfficeState does not record.
                                    fixture.seconds(4.0);
                                    return fixture.office()->getEnding().myLayer;
                                }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace office
