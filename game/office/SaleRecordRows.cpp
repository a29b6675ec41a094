/*
 * Builds the menu items that fill the record panel's lists, hanging labels and, for a sweet, an
 * icon on a plate from rowPlate. Labels start in blackLabel, so font and default colour are set in
 * one place. A sweet row uses fixed boxes, while a voice row places its second label by the
 * measured height of its first. Nothing is kept between calls.
 */
#include "office/SaleRecordRows.h"

#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "office/Mission.h"
#include "shop/Dessert.h"
#include "shop/DessertManager.h"

namespace SaleRecordRows {

namespace {

constexpr int TEXT_SIZE = 24;
constexpr int MISSION_TEXT_SIZE = 17;
constexpr float PICTURE_BASE_Y = 75.0f;
constexpr float PICTURE_LEFT_OF_CENTRE = 240.0f;
constexpr float SWEET_TEXT_Y = 60.0f;
constexpr float NAME_BOX_WIDTH = 250.0f;
constexpr float RIGHT_BOX_WIDTH = 420.0f;
constexpr float SWEET_TEXT_BOX_HEIGHT = 130.0f;
constexpr float MISSION_NAME_DROP = 8.0f;  // below the row's top edge
constexpr float MISSION_TEXT_GAP = 2.0f;   // between the name and the text

engine::MenuItemImage* rowPlate(const engine::MenuItem::Callback& onTap) {
    return engine::MenuItemImage::create(ROW_IMAGE, ROW_IMAGE, onTap);
}

engine::Label* blackLabel(const std::string& text, int fontSize, const engine::Size& box,
                          engine::TextVAlignment vAlignment) {
    engine::Label* label = engine::Label::createWithTTF(text, Language::getFontName(),
                                                        static_cast<float>(fontSize), box,
                                                        engine::TextHAlignment::LEFT, vAlignment);
    label->setColor(engine::Color3B::BLACK);
    return label;
}

}  // namespace

engine::MenuItem* sweetRow(const DessertManager& sweets, int sweetID, float frameWidth,
                           const SweetPicture& picture, const std::string& rightText, float rightX,
                           const engine::MenuItem::Callback& onTap) {
    engine::MenuItemImage* row = rowPlate(onTap);
    // The ID travels on the item itself, so a tap handler can read it back from the row; voice
    // rows get no tag.
    row->setTag(sweetID);
    const engine::Size size = row->getContentSize();

    // The ID is padded to three digits, so sweet 7 uses "sweets_007.png".
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(
        DataManager::formatString("sweets_%03d.png", sweetID));
    icon->setScale(picture.myScale);
    // The x comes from the frame and not from the plate: a frame 600 wide puts the picture at 300
    // - 240 = 60. For the height, a factor of 0.5 and a display offset of 20 give 75 + 10 = 85.
    icon->setPosition(frameWidth / 2 - PICTURE_LEFT_OF_CENTRE,
                      PICTURE_BASE_Y + picture.myOffsetFactor *
                                           static_cast<float>(Dessert::getOffsetByID(sweetID)));
    row->addChild(icon);

    engine::Label* name =
        blackLabel(sweets.getName(sweetID), TEXT_SIZE,
                   engine::Size(NAME_BOX_WIDTH, SWEET_TEXT_BOX_HEIGHT), engine::TextVAlignment::CENTER);
    name->setPosition(size.width / 2, SWEET_TEXT_Y);
    row->addChild(name);

    engine::Label* right =
        blackLabel(rightText, TEXT_SIZE, engine::Size(RIGHT_BOX_WIDTH, SWEET_TEXT_BOX_HEIGHT),
                   engine::TextVAlignment::CENTER);
    // The position is the middle of a box 420 wide, so the left-aligned text begins 210 before it.
    // With `rightX` 50 that is 160 inside the plate's right edge.
    right->setPosition(size.width + rightX, SWEET_TEXT_Y);
    row->addChild(right);
    return row;
}

engine::MenuItem* voiceRow(const Mission* mission, int missionType, float textWidth,
                           const engine::MenuItem::Callback& onTap) {
    engine::MenuItemImage* row = rowPlate(onTap);
    // The bare plate still takes its place in the list, so the rows after it keep their positions.
    if (mission == nullptr) {
        return row;
    }
    const engine::Size size = row->getContentSize();
    engine::Label* name =
        hangingLabel(mission->getName(), TEXT_SIZE, textWidth, engine::TextVAlignment::TOP);
    name->setPosition(size.width / 2, size.height - MISSION_NAME_DROP);
    row->addChild(name);

    engine::Label* text = hangingLabel(mission->getText(missionType), MISSION_TEXT_SIZE, textWidth,
                                       engine::TextVAlignment::TOP);
    text->setColor(missionTextColor(missionType));
    // Measured from the name's real height, so a name that wraps pushes the text down. A name 30
    // high puts the text's top 8 + 30 + 2 = 40 below the row's top edge.
    text->setPosition(size.width / 2,
                      name->getPositionY() - name->getContentSize().height - MISSION_TEXT_GAP);
    row->addChild(text);
    return row;
}

engine::Color3B missionTextColor(int missionType) {
    return missionType == 0 ? engine::Color3B::RED : engine::Color3B::BLUE;
}

engine::Label* hangingLabel(const std::string& text, int fontSize, float width,
                            engine::TextVAlignment vAlignment) {
    // Height 0 leaves the box free to grow with the wrapped lines, which voiceRow relies on when
    // it reads the name's height.
    engine::Label* label = blackLabel(text, fontSize, engine::Size(width, 0.0f), vAlignment);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    return label;
}

}  // namespace SaleRecordRows
