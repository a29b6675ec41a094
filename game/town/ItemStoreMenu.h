#pragma once
// The design the book store and the tool store share: a screen over the town street with a
// vertical list of the items on sale, one row per item (picture, name, description, price tag,
// buy button), and the store frame around it (StoreFrame). Derived stores say which items they
// list, how a row looks and what a purchase does.
//
// A purchase happens inside one tap: the money is taken, the catalog records the item and its
// effect and re-checks what is on sale, so the settings store commits all of it together at
// the end of the tap. The list is then removed and rebuilt 0.01 s later at the scroll position
// it had (held within the new content); between the two the store has no list.
//
// The list remembers where it was scrolled from one visit to the next (the first visit opens
// at the top). Rows are rebuilt on every show() and after every purchase, so statuses and
// prices are always fresh.

#include <string>
#include <vector>

#include "engine/core/ScrollViewDelegate.h"
#include "kitchen/MainMenu.h"
#include "town/PriceTags.h"
#include "town/StoreFrame.h"
#include "town/StoreList.h"

struct ScreenContext;

class StoreManager;

namespace engine {
class MenuItem;
class MenuItemImage;
class ScrollView;
class Sprite;
}  // namespace engine

class ItemStoreMenu : public MainMenu, public engine::ScrollViewDelegate {
public:
    static constexpr float ROW_HEIGHT = 200.0f;
    static constexpr float LIST_Y = 284.0f;

    ~ItemStoreMenu() override;

    bool init() override;
    void initGUI() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void show() override;
    void hide() override;
    // Called by the street every frame while the store is shown.
    void update(float dt) override;

    void closeBtnCallback(engine::Ref* sender);
    void tweetBtnCallback(engine::Ref* sender);
    void buyBtnCallback(engine::Ref* sender);
    void createScrollView();
    void removeScrollView();
    // Not enough money: nothing changes; a note says how much is missing.
    void showPurchaseFailMessage(int price, int money);

    int getKind() const { return myKind; }
    engine::ScrollView* getScrollView() const { return myList.getScrollView(); }
    const std::vector<engine::MenuItem*>& getItems() const { return myList.getItems(); }
    const std::vector<engine::Sprite*>& getDiscountTags() const { return myList.getDiscountTags(); }
    float getViewHeight() const { return myViewHeight; }
    const StoreFrame& getFrame() const { return myFrame; }

    // -1: no visit has scrolled the list yet; the lowest float: the list was left at its top.
    float myLastScrollY = -1.0f;

protected:
    ItemStoreMenu(ScreenContext& context, int kind) : myKind(kind), myContext(context) {}

    // The book and tool catalog.
    StoreManager* catalog() const;

    // The items 1..count, in list order.
    virtual int itemCount() const = 0;
    // Whether item `id` gets a row now.
    virtual bool isListed(int id) const = 0;
    virtual int priceOf(int id) const = 0;
    virtual int discountPriceOf(int id) const = 0;
    // The item's name in the game's language, for the note of a purchase.
    virtual std::string nameOf(int id) const = 0;
    // The row's picture, name and description on its buy button.
    virtual void addRowContent(engine::MenuItemImage* button, int id) = 0;
    virtual PriceTags::Look priceLook() const = 0;
    // The catalog's purchase and effect, then its re-check of what is on sale.
    virtual void buy(int id) = 0;
    virtual const char* headerImage() const = 0;
    virtual const char* footerImage() const = 0;

private:
    engine::MenuItemImage* addRow(int id, int k);
    // An offset held within the content: no empty space above the first row or below the last.
    float heldOffset(float y) const;
    // The offset to keep for a rebuild: `y`, or the top of whatever list is built next.
    float keptOffset(float y) const;

    int myKind;
    StoreFrame myFrame;
    StoreList myList{ROW_HEIGHT};  // its scroll view is a child of the store
    float myViewHeight = 0.0f;

protected:
    ScreenContext& myContext;
};
