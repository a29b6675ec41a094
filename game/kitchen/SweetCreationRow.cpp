/*
 * Builds the nodes of one row and keeps its stock and make button up to date. Everything is hung
 * on the row plate, while the handle keeps plain pointers to the parts that change later. Building
 * ends with a refresh, and later refreshes rewrite only the stock labels, the make button and the
 * shortage mark. The handle can be copied, and its copies share the same nodes, but myAvailable
 * belongs to each copy.
 */
#include "kitchen/SweetCreationRow.h"

#include <string>

#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AmountText.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "kitchen/MatManager.h"
#include "kitchen/ScrollMenu.h"
#include "shop/Dessert.h"
#include "shop/DessertManager.h"

namespace {

constexpr const char* ROW_IMAGE = "2_Recipe/foodstuff_shortage_temp.png";
constexpr const char* PLATE_IMAGE = "2_Recipe/foodstuff_base_small.png";
constexpr float PICTURE_X = 70.0f;
constexpr float PICTURE_SCALE = 0.93f;
constexpr float TEXT_WIDTH = 220.0f;
constexpr int TEXT_FONT_SIZE = 23;
constexpr int STOCK_FONT_SIZE = 22;
constexpr float MAT_SCALE = 0.17f;
constexpr int SHORTAGE_Z = 5;
constexpr int STOCK_Z = 1;

// Sweets 87 to 89 stand 10 points higher than the others.
float pictureBaseY(int sweetID) {
    return sweetID >= 87 && sweetID <= 89 ? 130.0f : 120.0f;
}

// Pads to two digits without cutting longer numbers: 5 gives "x05" and 120 gives "x120".
std::string stockText(int stock) {
    return DataManager::formatString("x%02d", stock);
}

}  // namespace

SweetCreationRow SweetCreationRow::create(const DessertManager& catalog, const MatManager& mats,
                                          int sweetID, const engine::MenuItem::Callback& onMake) {
    const DessertManager* desserts = &catalog;

    SweetCreationRow row;
    row.myDesserts = &catalog;
    row.myMats = &mats;
    row.mySweetID = sweetID;
    // The plate is disabled below, so it takes no presses itself; the same image for all three
    // states keeps its look unchanged.
    row.myRow = engine::MenuItemImage::create(ROW_IMAGE, ROW_IMAGE, ROW_IMAGE);
    row.myRow->setEnabled(false);
    const engine::Size size = row.myRow->getContentSize();

    const std::string cook = "2_Recipe/btn_cook" + Language::getImageSuffix() + ".png";
    row.myMakeButton = engine::MenuItemImage::create(cook, cook, onMake);
    row.myMakeButton->setTag(sweetID);
    row.myMakeButton->setPosition(size.width - 80.0f, size.height / 2.0f + 40.0f);
    // A press reaches the make button through this menu. Standing at the plate's origin, it lets
    // the button's position be given in the plate's own coordinates.
    ScrollMenu* makeMenu = ScrollMenu::createWithArray({row.myMakeButton});
    makeMenu->setPosition(0.0f, 0.0f);
    row.myRow->addChild(makeMenu);

    row.myPicture = engine::Sprite::createWithSpriteFrameName(
        DataManager::formatString("sweets_%03d.png", sweetID));
    row.myPicture->setScale(PICTURE_SCALE);
    // The sweet's own offset is scaled by 0.28 and added to the base: an offset of 50 lifts sweet
    // 88 to 130 + 14 = 144.
    row.myPicture->setPosition(
        PICTURE_X,
        pictureBaseY(sweetID) + 0.28f * static_cast<float>(Dessert::getOffsetByID(sweetID)));
    row.myRow->addChild(row.myPicture);

    const std::string font = Language::getFontName();
    engine::Label* name = engine::Label::createWithTTF(
        desserts ? desserts->getName(sweetID) : std::string(), font, TEXT_FONT_SIZE,
        engine::Size(TEXT_WIDTH, 0.0f), engine::TextHAlignment::LEFT);
    name->setColor(engine::Color3B::BLACK);
    name->setPosition(PICTURE_X + 180.0f, 130.0f);
    row.myRow->addChild(name);
    engine::Label* price = engine::Label::createWithTTF(
        AmountText::price(desserts ? desserts->getPriceByID(sweetID) : 0), font, TEXT_FONT_SIZE,
        engine::Size(TEXT_WIDTH, 0.0f), engine::TextHAlignment::LEFT);
    price->setColor(engine::Color3B::BLACK);
    price->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    // Hung from the lower edge of the name's box, with its own top as anchor, so a name that wraps
    // to more lines pushes the price down instead of running into it.
    price->setPosition(PICTURE_X + 180.0f, name->getBoundingBox().getMinY() - 4.0f);
    row.myRow->addChild(price);

    row.myShortageMark =
        engine::Sprite::create("2_Recipe/foodstuff_shortage" + Language::getImageSuffix() + ".png");
    // In the make button's place, which it stands for: at the row's centre it would cover
    // the name and the price.
    row.myShortageMark->setPosition(row.myMakeButton->getPosition());
    row.myShortageMark->setVisible(false);
    row.myRow->addChild(row.myShortageMark, SHORTAGE_Z, SHORTAGE_TAG);

    const Dessert* dessert = desserts ? desserts->getDessertByID(sweetID) : nullptr;
    // A sweet the catalog does not know gets no ingredient plates.
    const int count = dessert ? dessert->getMaxMaterials() : 0;
    for (int k = 0; k < count; ++k) {
        const int matID = dessert->getMaterialsID(k);
        engine::Sprite* plate = engine::Sprite::create(PLATE_IMAGE);
        const engine::Size plateSize = plate->getContentSize();
        // Plates run to the right from 160 points left of the row's middle, 10 points apart. With
        // plates 80 wide the centres lie at -160, -70 and +20 from the middle.
        plate->setPosition(
            size.width / 2.0f + static_cast<float>(k) * (plateSize.width + 10.0f) - 160.0f, 30.0f);
        row.myRow->addChild(plate, 0, PLATE_TAG + k);

        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(
            DataManager::formatString("mat_%02d.png", matID));
        picture->setScale(MAT_SCALE);
        picture->setPosition(plateSize.width / 2.0f, plateSize.height / 2.0f);
        plate->addChild(picture);

        // On the plate's tag, right of the picture.
        engine::Label* stock = engine::Label::createWithSystemFont("", "", STOCK_FONT_SIZE);
        stock->setColor(engine::Color3B::BLACK);
        stock->setPosition(plateSize.width / 2.0f + 40.0f, plateSize.height / 2.0f);
        plate->addChild(stock, STOCK_Z, STOCK_TAG);

        // Both lists grow together, because refresh() uses one index for the two. An ingredient
        // listed twice has two plates, each showing the full stock.
        row.myMatIDs.push_back(matID);
        row.myStocks.push_back(stock);
    }
    // The stock labels were created empty and get their first text here.
    row.refresh();
    return row;
}

void SweetCreationRow::refresh() {
    for (size_t k = 0; k < myMatIDs.size(); ++k) {
        myStocks[k]->setString(stockText(myMats->getMatInStocks(myMatIDs[k])));
    }
    myAvailable = myDesserts->getAvailableToMake(mySweetID);
    // Availability alone decides here; how far the row is scrolled is left to the list's update().
    // The button is hidden as well as disabled because the shortage mark takes its place, so
    // exactly one of the two is visible.
    myMakeButton->setEnabled(myAvailable);
    myMakeButton->setVisible(myAvailable);
    myShortageMark->setVisible(!myAvailable);
}
