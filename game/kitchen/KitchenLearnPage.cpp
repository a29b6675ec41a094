/*
 * Builds the learn page once, from top to bottom, with each row placed from the lower edge of the
 * one above it. Presses go straight to the callbacks passed in, and the page keeps no record of
 * the chosen ingredients or method. tools() is the one list of buttons: it fills the menu and is
 * what the enable and visibility switches walk, while the no-method message stands outside it.
 * Slot pictures are children of their slot buttons and are swapped by showSlotPicture().
 */
#include "kitchen/KitchenLearnPage.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/Language.h"
#include "kitchen/Mat.h"

namespace {

constexpr const char* QUESTION_IMAGE = "2_Recipe/foodselect_question.png";
constexpr float SLOT_SPACING = 160.0f;
// The no-method message sits this far above the cook button; the gap between the method
// button and the cook button leaves room for it and a little air above it.
constexpr float MESSAGE_GAP = 60.0f;
constexpr float MESSAGE_CLEARANCE = 10.0f;

}  // namespace

// build() runs only after init() has succeeded, because it adds children to the node; a failed
// page is deleted here and null is returned.
KitchenLearnPage* KitchenLearnPage::create(const Callbacks& callbacks) {
    auto* page = new KitchenLearnPage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->build(callbacks);
    page->autorelease();
    return page;
}

// `bottom` carries the lower edge of the last row placed, so the order of the blocks is the order
// on screen and moving one shifts those after it.
void KitchenLearnPage::build(const Callbacks& callbacks) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centre = visible.width * 0.5f;
    const bool compact = visible.height < 1136.0f;
    const float smallScale = compact ? 0.7f : 1.0f;
    const float gap = compact ? 8.0f : 15.0f;
    const std::string s = Language::getImageSuffix();

    const std::string plate = "2_Recipe/obj_foodselect" + s + ".png";
    myIngredientPlate = engine::MenuItemImage::create(plate, plate, callbacks.myIngredients);
    myIngredientPlate->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    myIngredientPlate->setScale(smallScale);
    myIngredientPlate->setPosition(centre, visible.height - 140.0f);
    // The plate is anchored at its top, so its whole height comes off, times the scale: a height
    // of 100 at 0.7 takes 70.
    float bottom =
        visible.height - 140.0f - myIngredientPlate->getContentSize().height * smallScale;

    static constexpr std::array<const char*, SLOT_COUNT> slotImages = {
        "2_Recipe/btn_foodselect_base_l.png", "2_Recipe/btn_foodselect_base_c.png",
        "2_Recipe/btn_foodselect_base_r.png"};
    for (int k = 0; k < SLOT_COUNT; ++k) {
        auto* slot =
            engine::MenuItemImage::create(slotImages[k], slotImages[k], callbacks.myIngredients);
        // k - 1 puts the three slots at -160, 0 and +160 from the centre.
        slot->setPosition(centre + (static_cast<float>(k) - 1.0f) * SLOT_SPACING,
                          bottom - gap - slot->getContentSize().height * 0.5f);
        mySlotButtons[k] = slot;
    }
    bottom = mySlotButtons[1]->getPositionY() - mySlotButtons[1]->getContentSize().height * 0.5f;

    const std::string methodPlate = "2_Recipe/obj_cookmethod_select" + s + ".png";
    myMethodPlate = engine::MenuItemImage::create(methodPlate, methodPlate, callbacks.myMethod);
    myMethodPlate->setScale(smallScale);
    const float methodPlateHalf = myMethodPlate->getContentSize().height * smallScale * 0.5f;
    myMethodPlate->setPosition(centre, bottom - gap - methodPlateHalf);
    bottom = myMethodPlate->getPositionY() - methodPlateHalf;

    myMethodButton =
        engine::MenuItemImage::create("2_Recipe/btn_cookmethod_select.png",
                                      "2_Recipe/btn_cookmethod_select.png", callbacks.myMethod);
    const float methodHalf = myMethodButton->getContentSize().height * 0.5f;
    myMethodButton->setPosition(centre, bottom - gap * 0.7f - methodHalf);
    bottom = myMethodButton->getPositionY() - methodHalf;

    // Created ahead of the cook button because its height decides where that button goes; it is
    // added to the page further down.
    myNoMethodMessage = engine::Sprite::create("2_Recipe/cook_dialog" + s + ".png");
    const float messageHeight = myNoMethodMessage->getContentSize().height;

    const std::string cook = "2_Recipe/btn_cookingstart" + s + ".png";
    myCookButton = engine::MenuItemImage::create(cook, cook, callbacks.myCook);
    myCookButton->setScale(smallScale);
    const float cookHalf = myCookButton->getContentSize().height * smallScale * 0.5f;
    // With `bottom` at 500 and a message 50 high, the message takes 490 down to 440 and the cook
    // button's top edge lies at 380. The message's own position is worked back from cookY, so both
    // formulas must change together.
    const float cookY = bottom - MESSAGE_CLEARANCE - messageHeight - MESSAGE_GAP - cookHalf;
    myCookButton->setPosition(centre - 40.0f, cookY);

    const std::string book = "2_Recipe/btn_recipeconfirmation" + s + ".png";
    myRecipeBookButton = engine::MenuItemImage::create(book, book, callbacks.myRecipeBook);
    myRecipeBookButton->setScale(smallScale);
    myRecipeBookButton->setPosition(centre - 40.0f + 175.0f, cookY);

    auto* menu = engine::Menu::create();
    for (engine::MenuItemImage* item : tools()) {
        menu->addChild(item);
    }
    addChild(menu);

    myNoMethodMessage->setPosition(centre - 40.0f,
                                   cookY + cookHalf + MESSAGE_GAP + messageHeight * 0.5f);
    // Starts fully transparent; the kitchen fades it in when cooking is asked for without a
    // method.
    myNoMethodMessage->setOpacity(0);
    addChild(myNoMethodMessage, 1);

    for (int k = 0; k < SLOT_COUNT; ++k) {
        showSlotPicture(k, nullptr);
    }
}

std::array<engine::MenuItemImage*, 8> KitchenLearnPage::tools() const {
    return {myIngredientPlate, mySlotButtons[0], mySlotButtons[1], mySlotButtons[2],
            myMethodPlate,     myMethodButton,   myCookButton,     myRecipeBookButton};
}

void KitchenLearnPage::setToolsEnabled(bool enabled) {
    for (engine::MenuItemImage* item : tools()) {
        item->setEnabled(enabled);
    }
}

void KitchenLearnPage::setToolsVisible(bool visible) {
    for (engine::MenuItemImage* item : tools()) {
        item->setVisible(visible);
    }
}

// An index outside 0 to 2 is ignored. The old picture is removed first, so a slot carries one at a
// time; as a child of the button it is hidden along with it.
void KitchenLearnPage::showSlotPicture(int k, const Mat* mat) {
    if (k < 0 || k >= SLOT_COUNT) {
        return;
    }
    if (mySlotPictures[k]) {
        mySlotPictures[k]->removeFromParent();
    }
    engine::Sprite* picture =
        mat ? engine::Sprite::createWithSpriteFrameName(mat->getObjectFrameName())
            : engine::Sprite::create(QUESTION_IMAGE);
    const engine::Size size = mySlotButtons[k]->getContentSize();
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    mySlotButtons[k]->addChild(picture, 1);
    mySlotPictures[k] = picture;
}
