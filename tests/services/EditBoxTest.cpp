/*
 * Drives an edit box with simulated touches and direct text calls, then checks its focus, its text
 * and the notifications its delegate gets. The fixture puts one box in a running scene, so a tap
 * by coordinates has to find the box there. The Director, the autorelease pool and the focused box
 * are static state shared between tests, so the fixture resets the Director both before and after
 * a test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchSimulator.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "services/TempFolder.h"

using engine::EditBox;
using engine::EditBoxInputMode;
using engine::TouchSimulator;
using engine::Vec2;
using ::testing::_;
using ::testing::InSequence;

namespace {

// The fixture wraps this in NiceMock, so a callback that a test sets no expectation for is
// ignored. Once a test does expect a method, a call to it with another box or text fails that
// test.
class MockDelegate : public engine::EditBoxDelegate {
public:
    MOCK_METHOD(void, editBoxEditingDidBegin, (EditBox*), (override));
    MOCK_METHOD(void, editBoxEditingDidEnd, (EditBox*), (override));
    MOCK_METHOD(void, editBoxTextChanged, (EditBox*, const std::string&), (override));
    MOCK_METHOD(void, editBoxReturn, (EditBox*), (override));
};

// A running scene holding one 370 × 60 box centred at (320, 480) on a real nine-slice image.
class EditBoxTest : public ::testing::Test {
protected:
    // Order matters: the image has to be on disk before makeBox names it, and myScene has to be
    // set before makeBox adds the box to it.
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Director::getInstance().reset();
        SDL_Surface* image =
            SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(image, nullptr, 0xFFFFFFFFu);
        IMG_SavePNG(image, myFolder.file("field.png").c_str());
        SDL_FreeSurface(image);
        myScene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(myScene);
        myBox = makeBox(Vec2(320.0f, 480.0f));
        myBox->setDelegate(&myDelegate);
    }
    // Runs before the fixture's members are destroyed, so the scene is given up while myDelegate,
    // whose address the box was given, still exists.
    void TearDown() override {
        engine::Director::getInstance().reset();
        engine::AutoreleasePool::getInstance().drain();
        engine::Log::setEchoToStderr(true);
    }
    EditBox* makeBox(const Vec2& position) {
        EditBox* box = EditBox::create(engine::Size(370.0f, 60.0f), myFolder.file("field.png"));
        box->setPosition(position);
        myScene->addChild(box);
        return box;
    }

    TempFolder myFolder;
    engine::Scene* myScene = nullptr;
    EditBox* myBox = nullptr;
    ::testing::NiceMock<MockDelegate> myDelegate;
};

}  // namespace

// The text goes "12", "123" and back to "12" after the deletion, so "12" is expected twice.
// InSequence also fixes that the end of editing is reported before the return key.
TEST_F(EditBoxTest, TapFocusesTypingNotifiesAndReturnEndsEditing) {
    myBox->setInputMode(EditBoxInputMode::Numeric);
    myBox->setMaxLength(10);
    myBox->setReturnType(engine::KeyboardReturnType::Done);
    {
        InSequence order;
        EXPECT_CALL(myDelegate, editBoxEditingDidBegin(myBox));
        EXPECT_CALL(myDelegate, editBoxTextChanged(myBox, "12"));
        EXPECT_CALL(myDelegate, editBoxTextChanged(myBox, "123"));
        EXPECT_CALL(myDelegate, editBoxTextChanged(myBox, "12"));
        EXPECT_CALL(myDelegate, editBoxEditingDidEnd(myBox));
        EXPECT_CALL(myDelegate, editBoxReturn(myBox));
    }
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    // The box spans x 135 to 505 and y 450 to 510, so this point hits it without being its centre.
    TouchSimulator::tap(Vec2(200.0f, 470.0f));  // inside, off-centre
    EXPECT_EQ(EditBox::getFocused(), myBox);
    EXPECT_TRUE(myBox->isEditing());

    EXPECT_TRUE(myBox->insertText("12"));
    EXPECT_FALSE(myBox->insertText("\r\n"));  // nothing to take: no notification
    EXPECT_TRUE(myBox->insertText("3"));
    EXPECT_TRUE(myBox->deleteBackward());
    EXPECT_EQ(myBox->getText(), "12");
    myBox->sendReturn();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_FALSE(myBox->insertText("4")) << "an unfocused box takes no keys";
    EXPECT_EQ(myBox->getText(), "12");
}

// A maxLength of 0 means no limit. The name becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct LengthCase {
    const char* name;
    EditBoxInputMode mode;
    int maxLength;
    const char* typed;
    const char* expected;
};

class EditBoxInputTest : public EditBoxTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(EditBoxInputTest, KeepsWhatTheModeAndLengthAllow) {
    myBox->setInputMode(GetParam().mode);
    myBox->setMaxLength(GetParam().maxLength);
    // Gives the box focus without a touch; without focus insertText would take nothing.
    myBox->openKeyboard();
    myBox->insertText(GetParam().typed);
    EXPECT_EQ(myBox->getText(), GetParam().expected);
}

// Text over the limit is cut, not refused: thirteen digits leave the first ten. Numeric mode by
// itself drops nothing, so the sign, the "e" and the full-width digits stay. The limit counts
// characters: "日本語" is 9 bytes in UTF-8, and a limit of 2 keeps 6 of them.
INSTANTIATE_TEST_SUITE_P(
    Modes, EditBoxInputTest,
    ::testing::Values(
        LengthCase{"NumericCapsAtTen", EditBoxInputMode::Numeric, 10, "1234567890123",
                   "1234567890"},
        LengthCase{"NumericKeepsWhatIsTyped", EditBoxInputMode::Numeric, 0, "-1.5e3１２",
                   "-1.5e3１２"},
        LengthCase{"AnyCountsCharactersNotBytes", EditBoxInputMode::Any, 2, "日本語", "日本"},
        LengthCase{"AnyWithoutLimit", EditBoxInputMode::Any, 0, "pay 12 now", "pay 12 now"},
        LengthCase{"LineFeedsAreNotText", EditBoxInputMode::Any, 0, "a\nb\r", "ab"}),
    [](const ::testing::TestParamInfo<LengthCase>& param) {
        return std::string(param.param.name);
    });

// Only myBox has the delegate, so the counts of two are its own: one round ended by a tap on empty
// space, one by a tap on the other box.
TEST_F(EditBoxTest, TouchElsewhereOrAnotherBoxEndsEditing) {
    EditBox* other = makeBox(Vec2(320.0f, 200.0f));
    EXPECT_CALL(myDelegate, editBoxEditingDidBegin(myBox)).Times(2);
    EXPECT_CALL(myDelegate, editBoxEditingDidEnd(myBox)).Times(2);
    TouchSimulator::tapNode(myBox);
    TouchSimulator::tap(Vec2(20.0f, 900.0f));
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    TouchSimulator::tapNode(myBox);
    TouchSimulator::tapNode(other);
    EXPECT_EQ(EditBox::getFocused(), other);
}

TEST_F(EditBoxTest, PressedOnlyWhileTheTouchIsDownAndDragOffDoesNotFocus) {
    TouchSimulator::press(Vec2(320.0f, 480.0f));
    EXPECT_TRUE(myBox->isPressed());
    // y 800 is far above the box's upper edge at 510, so the release happens outside it.
    TouchSimulator::move(Vec2(320.0f, 800.0f));
    TouchSimulator::release(Vec2(320.0f, 800.0f));
    EXPECT_FALSE(myBox->isPressed());
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

TEST_F(EditBoxTest, HiddenOrRemovedBoxesHaveNoFocus) {
    myBox->setVisible(false);
    TouchSimulator::tap(Vec2(320.0f, 480.0f));
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    myBox->setVisible(true);
    TouchSimulator::tap(Vec2(320.0f, 480.0f));
    ASSERT_EQ(EditBox::getFocused(), myBox);
    EXPECT_CALL(myDelegate, editBoxEditingDidEnd(_)).Times(0);  // its screen may be going away
    // myBox must not be used after the drain, which may destroy it; the check below reads only the
    // static focus.
    myBox->removeFromParent();
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

TEST_F(EditBoxTest, TextAndPlaceholderAreDescribedForTheSceneDump) {
    myBox->setPlaceHolder("amount");
    myBox->setText("12a");  // set by code: not filtered
    engine::NodeDescription description;
    myBox->describe(description);
    EXPECT_EQ(description.kind, "EditBox");
    EXPECT_EQ(description.text, "12a");
    EXPECT_EQ(myBox->getPlaceHolder(), "amount");
    EXPECT_FLOAT_EQ(myBox->getContentSize().width, 370.0f);
    // The box is centred on its position, so its left edge is 320 - 370 / 2 = 135.
    EXPECT_FLOAT_EQ(myBox->getWorldBoundingBox().origin.x, 135.0f);
}
