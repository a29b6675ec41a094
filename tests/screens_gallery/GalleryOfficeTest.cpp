// The office in the gallery's shapes: the office, the payment dialog (empty and with its
// notice), the note of a repayment, the made-sweets file (a page and a sweet's details), help
// (topics, a page, trouble), the offer to undo help's reset (in the office and carried to the
// shop window) and the ending; and the note of a payment with nothing to pay.

#include <string>

#include "frame/StringTable.h"
#include "frame/Toast.h"
#include "frame/UndoNote.h"
#include "screens_gallery/GalleryShapes.h"
#include "screens_office/OfficeScreenTest.h"

namespace {

using gallery::Shape;

class GalleryOfficeTest : public office::OfficeScreenTest,
                          public ::testing::WithParamInterface<Shape> {
protected:
    void look(const std::string& what) { gallery::look(harness(), GetParam(), what); }
    // The notes lie over whatever is there, so the walk leaves them out: their own texts are
    // checked here.
    void expectOwnTextsClear(engine::Node* note) {
        ASSERT_NE(note, nullptr);
        for (const std::string& fault : gallery::layoutFaults(note, gallery::paintedBoxes())) {
            ADD_FAILURE() << GetParam().myTag << " " << GetParam().mySize << ": " << fault;
        }
    }
};

TEST_P(GalleryOfficeTest, OfficePanelsAndEnding) {
    const Shape& shape = GetParam();
    prepare(shape.myLanguage, shape.myWidth, shape.myHeight);
    harness().host().myTablet = shape.myTablet;
    StringTable::getInstance().clear();
    saveMade({1, 2, 3, 5, 8, 10, 11, 12, 15, 16, 17, 40, 88, 151, 211});
    office::SavedGame game;
    game.money = 1234567;
    game.debt = 1000000;
    startInOffice(game);
    harness().runSeconds(0.5);
    look("office_main");

    openPaymentDialog();
    look("office_payment");
    harness().session().typeText("99999999");
    pressOk();
    ASSERT_TRUE(noticeShown());
    look("office_payment_notice");
    field()->setText("");
    harness().tap(office()->getPaymentDialog()->getOkButton());
    pay("1000");
    ASSERT_NE(Toast::current(), nullptr);
    look("office_note_repaid");
    harness().runSeconds(Toast::SECONDS + 0.1f);
    scene().showMenu(GameScene::MENU_SHOP);
    openOffice();

    ASSERT_NE(openFile(), nullptr);
    harness().runSeconds(1.0);
    look("office_file_first_page");
    harness().tap(myFile->getArrowRight());
    harness().runSeconds(1.0);
    look("office_file_page");
    harness().tap(myFile->getCell(11));
    harness().runFrames(2);
    look("office_file_details");
    harness().tap(myFile->getBackButton());
    harness().runFrames(1);
    harness().tap(myFile->getCloseButton());
    harness().runFrames(2);

    ASSERT_NE(openHelp(), nullptr);
    harness().runFrames(1);
    look("office_help_topics");
    for (int topic = 0; topic < HelpMenu::TOPIC_COUNT; ++topic) {
        ASSERT_TRUE(harness().tap(myHelp->getTopicButton(topic)));
        harness().runFrames(1);
        look("office_help_page_" + std::to_string(topic + 1));
        harness().tap(myHelp->getBackButton());
        harness().runFrames(1);
    }
    harness().tap(myHelp->getTroubleButton());
    harness().runFrames(1);
    look("office_help_trouble");
    harness().tap(myHelp->getCloseButton());
    harness().runFrames(2);

    for (int id : {12, 40, 12, 7, 88}) {
        sweets().addToStore(id);
    }
    openHelp();
    harness().tap(myHelp->getTroubleButton());
    harness().runFrames(1);
    harness().tap(myHelp->getResetButton());
    harness().runFrames(2);
    expectOwnTextsClear(UndoNote::current());
    look("office_undo_note");
    scene().showMenu(GameScene::MENU_SHOP);
    harness().runFrames(2);
    look("shop_undo_note");
    ASSERT_TRUE(harness().tap(UndoNote::current()->getButton()));
    ASSERT_EQ(onSale(), 5);
    openOffice();

    pay("999000");
    harness().runSeconds(4.0);
    look("office_ending");
}

TEST_P(GalleryOfficeTest, PaymentWithNothingToPay) {
    const Shape& shape = GetParam();
    prepare(shape.myLanguage, shape.myWidth, shape.myHeight);
    harness().host().myTablet = shape.myTablet;
    StringTable::getInstance().clear();
    office::SavedGame game;
    game.money = 0;
    startInOffice(game);
    ASSERT_TRUE(harness().tap(office()->getPaymentButton()));
    ASSERT_NE(Toast::current(), nullptr);
    look("office_note_nothing_to_pay");
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryOfficeTest, gallery::galleryShapes(), gallery::shapeName);

}  // namespace
