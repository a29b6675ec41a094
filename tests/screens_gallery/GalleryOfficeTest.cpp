// The office in the gallery's shapes: the office, the payment dialog (empty and with its
// notice), the made-sweets file (a page and a sweet's details), help (topics, a page, trouble)
// and the ending.

#include <string>

#include "frame/StringTable.h"
#include "screens_gallery/GalleryShapes.h"
#include "screens_office/OfficeScreenTest.h"

namespace {

using gallery::Shape;

class GalleryOfficeTest : public office::OfficeScreenTest,
                          public ::testing::WithParamInterface<Shape> {
protected:
    void look(const std::string& what) { gallery::look(harness(), GetParam(), what); }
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

    pay("1000000");
    harness().runSeconds(4.0);
    look("office_ending");
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryOfficeTest, gallery::galleryShapes(), gallery::shapeName);

}  // namespace
