#pragma once
// The book store: the recipe books on sale, each row with the small picture of one of its
// sweets on a book cover. Until recipe book 1 has been bought it lists book 1 alone; buying it
// saves KEY_BUY_FIRST_BOOK, which unlocks the rest of the town street. A child of the street.

#include <string>

#include "town/ItemStoreMenu.h"

struct ScreenContext;

class BookStoreMenu : public ItemStoreMenu {
public:
    static BookStoreMenu* create(ScreenContext& context);
    bool init() override;

    // The sweets-atlas frame that stands for the book on its row ("" outside 1..35).
    static std::string getTitleImage(int id);

    int myFirstBookFlag = 0;  // the main scene's myBuyFirstBook, taken when the store is made

protected:
    explicit BookStoreMenu(ScreenContext& context);

    int itemCount() const override;
    bool isListed(int id) const override;
    int priceOf(int id) const override;
    int discountPriceOf(int id) const override;
    std::string nameOf(int id) const override;
    void addRowContent(engine::MenuItemImage* button, int id) override;
    PriceTags::Look priceLook() const override { return {}; }
    void buy(int id) override;
    const char* headerImage() const override { return "6_Store/books_header_01.png"; }
    const char* footerImage() const override { return "6_Store/books_footer.png"; }
};
