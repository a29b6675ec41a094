#pragma once
// The tool store: the tools on sale, each row with the tool's picture. A child of the town
// street.

#include "town/ItemStoreMenu.h"

struct ScreenContext;

class ToolStoreMenu : public ItemStoreMenu {
public:
    static ToolStoreMenu* create(ScreenContext& context);

protected:
    explicit ToolStoreMenu(ScreenContext& context);

    int itemCount() const override;
    bool isListed(int id) const override;
    int priceOf(int id) const override;
    int discountPriceOf(int id) const override;
    std::string nameOf(int id) const override;
    void addRowContent(engine::MenuItemImage* button, int id) override;
    PriceTags::Look priceLook() const override { return {0.8f, 3.0f, 4.0f}; }
    void buy(int id) override;
    const char* headerImage() const override { return "6_Store/cookware_header.png"; }
    const char* footerImage() const override { return "6_Store/cookware_footer.png"; }
};
