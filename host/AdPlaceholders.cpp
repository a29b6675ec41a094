/*
 * Keeps a small tree of labelled boxes in step with the ad banners now showing and draws it. Each
 * draw first calls refresh, which collects the banners' labels and rectangles and compares them
 * with the list kept from the last rebuild. A difference, even in order alone, replaces the whole
 * tree. While placeholders are disabled both methods return at once, so old boxes stay in the tree
 * undrawn.
 */
#include "host/AdPlaceholders.h"

#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/services/DesktopAdPlugin.h"
#include "engine/services/PluginManager.h"

namespace host {

AdPlaceholders::AdPlaceholders() : myRoot(engine::Node::create()) {}

// Defined here because the header only forward-declares Node, whose full type is needed to release
// myRoot.
AdPlaceholders::~AdPlaceholders() = default;

void AdPlaceholders::refresh(const engine::Size& visible) {
    const engine::PluginManager& plugins = engine::PluginManager::getInstance();
    if (!plugins.arePlaceholdersEnabled()) {
        return;
    }
    std::vector<Banner> banners;
    for (const auto& plugin : plugins.getLoadedPlugins()) {
        // A plug-in of another type gives null and is skipped.
        const auto* banner = dynamic_cast<const engine::DesktopAdPlugin*>(plugin.get());
        if (banner != nullptr && banner->isShowing()) {
            banners.push_back({banner->getLabel(), banner->getPlaceholderRect(visible)});
        }
    }
    // Rebuilt only when a banner comes, goes or moves, so labels render their text once.
    if (!(banners == myBanners)) {
        rebuild(banners);
    }
}

void AdPlaceholders::draw(engine::Renderer& renderer, const engine::Size& visible) {
    if (!engine::PluginManager::getInstance().arePlaceholdersEnabled()) {
        return;
    }
    refresh(visible);
    myRoot->visit(renderer, engine::AffineTransform::IDENTITY);
}

void AdPlaceholders::rebuild(const std::vector<Banner>& banners) {
    myRoot->removeAllChildren();
    for (const Banner& banner : banners) {
        auto* box = engine::LayerColor::create(engine::Color4B(60, 60, 70, 200),
                                               banner.rect.size.width, banner.rect.size.height);
        box->setPosition(banner.rect.origin);
        auto* label = engine::Label::createWithSystemFont(banner.label, "", 24.0f);
        label->setColor(engine::Color3B::WHITE);
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        // Relative to the box, not the screen: in a 320 by 50 box the label's centre is at (160,
        // 25).
        label->setPosition(banner.rect.size.width * 0.5f, banner.rect.size.height * 0.5f);
        box->addChild(label);
        myRoot->addChild(box);
    }
    // Kept for the next refresh, which then finds no difference and leaves the tree alone.
    myBanners = banners;
}

}  // namespace host
