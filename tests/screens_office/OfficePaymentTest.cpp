// Repaying the debt at the office: what a typed text comes to, the red notice and the
// digits-only alert, and every payment checked against the saved store after it.

#include <climits>
#include <string>

#include "OfficeScreenTest.h"
#include "engine/core/Menu.h"
#include "engine/render/Label.h"
#include "frame/AudioManager.h"

namespace office {
namespace {

// Puts amounts into the payment dialog and follows them to the saved store. The leading digits are
// the amount: nothing, zero or more than the money is refused with the red notice, and an accepted
// amount is taken from money and debt alike. The alert is a separate matter, raised by any
// character that is no digit, so one press of OK can show the alert and still pay. Tests start the
// office from a SavedGame, open the dialog, fill the field and press OK, in single steps or
// through pay. The last ones cover leaving the office with the dialog open and when the payment
// button shows and answers.
class OfficePaymentTest : public OfficeScreenTest {};

struct TypedCase {
    const char* name;
    std::string typed;  // through the keyboard: the field keeps what is typed, up to ten
    int money;
    std::string fieldHolds;  // before OK
    bool alert;              // the digits-only alert shows on OK
    int paid;                // 0: refused
};

class TypedPaymentTest : public OfficePaymentTest,
                         public ::testing::WithParamInterface<TypedCase> {};

// Follows one text through three stages: what the field keeps, what OK makes of it and what the
// store holds afterwards.
TEST_P(TypedPaymentTest, ThePaymentIsWhatTheFieldHoldsAndIsSavedWithTheMoney) {
    const TypedCase& c = GetParam();
    SavedGame game;
    game.money = c.money;
    startInOffice(game);
    openPaymentDialog();
    // Typing goes through the field's limit of ten characters, so the field may hold less than was
    // typed.
    harness().session().typeText(c.typed);
    EXPECT_EQ(field()->getText(), c.fieldHolds);
    pressOk();
    EXPECT_EQ(harness().host().countOf("showAlertDialog"), c.alert ? 1u : 0u);
    if (c.paid == 0) {
        EXPECT_TRUE(noticeShown());
        // A refusal empties the field but leaves the dialog and the pop-up flag as they were, so
        // the player can try again at once.
        EXPECT_EQ(field()->getText(), "");
        EXPECT_TRUE(office()->getPaymentDialog()->isVisible());
        EXPECT_TRUE(office()->myPopUpFlag);
    } else {
        EXPECT_FALSE(office()->getPaymentDialog()->isVisible());
        EXPECT_FALSE(office()->myPopUpFlag);
    }
    // One check serves both outcomes. A payment of 12 from 5000 leaves 4988 and a debt of 2999988;
    // a refusal has paid 0, so both must be unchanged.
    expectSaved(c.money - c.paid, Debt::START - c.paid);
}

// 4294967301 is 2 to the 32nd plus 5: cut to 32 bits it would be 5, which 5000 could pay, so its
// refusal shows that large amounts do not wrap. At the other end, paying INT_MAX takes the debt to
// -2144483647, which still fits an int.
INSTANTIATE_TEST_SUITE_P(
    Typed, TypedPaymentTest,
    ::testing::Values(
        TypedCase{"ExactlyTheMoney", "5000", 5000, "5000", false, 5000},
        TypedCase{"OneMoreThanTheMoney", "5001", 5000, "5001", false, 0},
        TypedCase{"TenNines", "9999999999", 5000, "9999999999", false, 0},
        TypedCase{"TenDigitsAboveTheIntRange", "4294967301", 5000, "4294967301", false, 0},
        TypedCase{"Nothing", "", 5000, "", false, 0},
        TypedCase{"Zero", "0", 5000, "0", false, 0},
        TypedCase{"LeadingZeros", "0012", 5000, "0012", false, 12},
        TypedCase{"MinusFiveIsRefused", "-5", 5000, "-5", true, 0},
        TypedCase{"OneAndAHalfPaysOne", "1.5", 5000, "1.5", true, 1},
        TypedCase{"ABlankBeforeTwelve", " 12", 5000, " 12", true, 12},
        TypedCase{"TwelveAndALetter", "12a", 5000, "12a", true, 12},
        TypedCase{"FullWidthDigitsAreNoAmount", "\xEF\xBC\x91\xEF\xBC\x92", 5000,
                  "\xEF\xBC\x91\xEF\xBC\x92", true, 0},
        TypedCase{"AMegabytePasteKeepsTenCharacters", std::string(1 << 20, '1'), 5000,
                  "1111111111", false, 0},
        TypedCase{"AllTheMoneyOfAFullPurse", "2147483647", INT_MAX, "2147483647", false,
                  INT_MAX},
        TypedCase{"NoMoneyNoPayment", "1", 0, "1", false, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A text that skips the keyboard. There is no expected field content or alert flag, because every
// case here must raise the alert.
struct ForeignCase {
    const char* name;
    std::string text;  // put in by a keyboard that does not hold to digits
    int paid;          // 0: refused
};

class ForeignTextTest : public OfficePaymentTest,
                        public ::testing::WithParamInterface<ForeignCase> {};

// Text with other characters than digits shows the alert, and the leading digits still count.
TEST_P(ForeignTextTest, OtherCharactersShowTheAlertAndTheLeadingDigitsArePaid) {
    const ForeignCase& c = GetParam();
    SavedGame game;
    game.money = 5000;
    startInOffice(game);
    openPaymentDialog();
    // Set directly, the text is not cut to ten characters: the letter after a megabyte of nines is
    // still there to raise the alert.
    field()->setText(c.text);
    pressOk();
    ASSERT_EQ(harness().host().countOf("showAlertDialog"), 1u);
    EXPECT_EQ(harness().host().callsNamed("showAlertDialog")[0],
              "showAlertDialog(入力できるのは数字のみです。, 閉じる)");
    // The notice depends on the amount alone. For "12a" only the alert shows, for "-5" both do, as
    // no digit leads and the amount is 0.
    EXPECT_EQ(noticeShown(), c.paid == 0);
    expectSaved(5000 - c.paid, Debt::START - c.paid);
}

// The megabyte of nines is far beyond any integer type, so reading it must end in a refusal and
// not in an overflowed amount that could be paid.
INSTANTIATE_TEST_SUITE_P(
    Foreign, ForeignTextTest,
    ::testing::Values(ForeignCase{"TwelveAndALetter", "12a", 12},
                      ForeignCase{"ABlankBeforeTwelve", " 12", 12},
                      ForeignCase{"MinusFive", "-5", 0},
                      ForeignCase{"FullWidthDigits", "\xEF\xBC\x91\xEF\xBC\x92", 0},
                      ForeignCase{"AMegabyteOfNinesAndALetter", std::string(1 << 20, '9') + "x",
                                  0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct LanguageCase {
    const char* language;
    const char* alert;
    const char* notice;
};

class PaymentLanguageTest : public OfficePaymentTest,
                            public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PaymentLanguageTest, TheAlertAndTheNoticeSpeakTheLanguage) {
    // The language has to be chosen before the office is started.
    prepare(GetParam().language);
    SavedGame game;
    game.money = 10;
    startInOffice(game);
    openPaymentDialog();
    // One text brings out both messages: the letter raises the alert, and 50 is more than the
    // money of 10, so the notice shows as well.
    field()->setText("50a");
    pressOk();
    ASSERT_EQ(harness().host().countOf("showAlertDialog"), 1u);
    EXPECT_EQ(harness().host().callsNamed("showAlertDialog")[0], GetParam().alert);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(office()->getPaymentDialog()->getNotice()->getString(), GetParam().notice);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PaymentLanguageTest,
    ::testing::Values(LanguageCase{"ja", "showAlertDialog(入力できるのは数字のみです。, 閉じる)",
                                   "所持金をオーバーしています！"},
                      LanguageCase{"zh_TW", "showAlertDialog(只可以輸入數字, 關閉)",
                                   "你沒有足夠金錢。"},
                      LanguageCase{"zh_CN", "showAlertDialog(只可以输入数字, 关闭)",
                                   "你没有足够金钱。"}));

// Payments in parts add up; the amount may be more than the debt left, which goes below 0.
TEST_F(OfficePaymentTest, PaymentsInPartsAndAnOverpaymentLeaveANegativeDebt) {
    SavedGame game;
    game.money = 5000000;
    startInOffice(game);
    pay("1000000");
    expectSaved(4000000, 2000000);
    EXPECT_EQ(office()->getDebtLabel()->getString(), "2/000/000");
    EXPECT_EQ(office()->getMoneyLabel()->getString(), "4/000/000");
    // More than the 2000000 still owed. The payment is not cut down to the debt: the money falls
    // by the full 2500000 and the debt ends at -500000.
    pay("2500000");
    expectSaved(1500000, -500000);
}

// The notice goes as soon as the finger is on the field again; the dialog stays open until a
// payment is made, and leaving the office closes it.
TEST_F(OfficePaymentTest, TheNoticeHidesWhileTheFieldIsPressedAndLeavingClosesTheDialog) {
    startInOffice();
    // The default game holds 2000, so this is refused and brings up the notice.
    pay("999999");
    ASSERT_TRUE(noticeShown());
    // Pressed without releasing, to show that the touch itself hides the notice and not the
    // completed tap.
    harness().press(ScreenHarness::centreOf(field()));
    harness().runFrames(1);
    EXPECT_FALSE(noticeShown());
    harness().release(ScreenHarness::centreOf(field()));
    EXPECT_TRUE(office()->getPaymentDialog()->isVisible());

    harness().session().typeText("7");
    scene().showMenu(GameScene::MENU_SHOP);
    EXPECT_FALSE(office()->getPaymentDialog()->isVisible());
    // A hidden field that kept the focus would go on receiving what is typed.
    EXPECT_EQ(engine::EditBox::getFocused(), nullptr);
    openOffice();
    EXPECT_FALSE(office()->myPopUpFlag);
    EXPECT_TRUE(office()->getButtonMenu()->isEnabled());
    // The 7 was typed but never confirmed, so leaving must not pay it.
    expectSaved(2000, Debt::START);
}

TEST_F(OfficePaymentTest, ThePaymentButtonWaitsForTheFirstRecipeBook) {
    SavedGame game;
    game.firstBookBought = false;
    startInOffice(game);
    EXPECT_FALSE(office()->getPaymentButton()->isVisible());
    // The office was entered without the book. Its button is checked again only after leaving and
    // returning, the way a player would come back from buying one.
    scene().getRunState().myBuyFirstBook = 1;
    scene().showMenu(GameScene::MENU_SHOP);
    openOffice();
    EXPECT_TRUE(office()->getPaymentButton()->isEffectivelyVisible());
}

// The payment button is ignored while a dialog of the main scene is open.
TEST_F(OfficePaymentTest, ThePaymentButtonIsIgnoredUnderAModalDialog) {
    startInOffice();
    scene().myDialogShowing = true;
    // The tap itself has to land, so that the closed dialog shows the handler refusing and not a
    // tap that missed.
    ASSERT_TRUE(harness().tap(office()->getPaymentButton()));
    EXPECT_FALSE(office()->getPaymentDialog()->isVisible());
    scene().myDialogShowing = false;
    ASSERT_TRUE(harness().tap(office()->getPaymentButton()));
    EXPECT_TRUE(office()->getPaymentDialog()->isVisible());
    // The count covers the whole test, not just the tap that opened the dialog.
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), 2u);
}

}  // namespace
}  // namespace office
