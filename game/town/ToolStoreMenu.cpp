/*
 * Adapts the shared item store screen to tools: the overrides take a tool ID and look up its
 * status, price and texts in the StoreManager that catalog() returns. No tool data is kept here,
 * so each call reads the catalogue afresh. Prices and row contents need a catalogue to be present.
 */
#include "town/ToolStoreMenu.h"

#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/DataManager.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "town/StoreManager.h"
#include "town/StoreSale.h"

namespace {

constexpr int STATUS_ON_SALE = 1;
constexpr float NAME_SIZE = 20.0f;
constexpr float DESC_SIZE = 16.0f;

}  // namespace

ToolStoreMenu::ToolStoreMenu(ScreenContext& context)
    : ItemStoreMenu(context, StoreSale::TOOL_STORE) {}

ToolStoreMenu* ToolStoreMenu::create(ScreenContext& context) {
    auto* store = new ToolStoreMenu(context);
    // A failed init() leaves the object outside the autorelease pool, so it is deleted by hand.
    if (!store->init()) {
        delete store;
        return nullptr;
    }
    store->autorelease();
    return store;
}

int ToolStoreMenu::itemCount() const {
    return StoreManager::MAX_TOOLS;
}

bool ToolStoreMenu::isListed(int id) const {
    const StoreManager* tools = catalog();
    // Status 0 and status 2 are both left out, and without a catalogue nothing is listed.
    return tools && tools->getToolStatusByID(id) == STATUS_ON_SALE;
}

int ToolStoreMenu::priceOf(int id) const {
    return catalog()->getToolPriceByID(id);
}

int ToolStoreMenu::discountPriceOf(int id) const {
    return catalog()->getToolDiscountPriceByID(id);
}

std::string ToolStoreMenu::nameOf(int id) const {
    const StoreManager* items = catalog();
    return items ? items->getToolNameByID(id) : std::string();
}

void ToolStoreMenu::addRowContent(engine::MenuItemImage* button, int id) {
    engine::Sprite* picture =
        engine::Sprite::create(DataManager::formatString("6_Store/item_no%02d.png", id));
    picture->setPosition(-380.0f, 80.0f);
    button->addChild(picture);

    // Both text boxes start at x = -320 and meet at y = 90: the name's box spans 90 to 290 and
    // fills from the bottom, the description's spans -110 to 90 and fills from the top.
    const StoreManager* tools = catalog();
    engine::Label* name = engine::Label::createWithTTF(
        tools->getToolNameByID(id), StoreFrame::fontName(), NAME_SIZE, engine::Size(320.0f, 200.0f),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::BOTTOM);
    name->setTextColor(engine::Color4B(0, 0, 0, 255));
    name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    name->setPosition(-160.0f, 190.0f);
    button->addChild(name);
    engine::Label* desc = engine::Label::createWithTTF(
        tools->getToolDescByID(id), StoreFrame::fontName(), DESC_SIZE, engine::Size(300.0f, 200.0f),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    desc->setTextColor(engine::Color4B(0, 0, 0, 255));
    desc->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    desc->setPosition(-170.0f, -10.0f);
    button->addChild(desc);
}

void ToolStoreMenu::buy(int id) {
    // The purchase goes first, so the availability check works on the catalogue as the purchase
    // left it.
    catalog()->buyTool(id);
    catalog()->checkToolAvailableInStore();
}
