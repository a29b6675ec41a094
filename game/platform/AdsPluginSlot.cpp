/*
 * Ties one named ad plugin to its settings and listener for the slot's lifetime, loading it on
 * construction and unloading it on destruction. Showing and hiding update the slot's own state
 * before passing the request on.
 */
#include "platform/AdsPluginSlot.h"

#include "engine/services/AdPlugin.h"
#include "engine/services/PluginManager.h"
#include "platform/MyAdsListener.h"

AdsPluginSlot::AdsPluginSlot(const std::string& pluginName, const TextMap& developerInfo,
                             const TextMap& showInfo, int weight, MyAdsListener* listener)
    : myPluginName(pluginName),
      myDeveloperInfo(developerInfo),
      myShowInfo(showInfo),
      myWeight(weight),
      myPlugin(engine::PluginManager::getInstance().loadPlugin(pluginName)) {
    // The plugin may be null; the slot then still records its calls.
    if (myPlugin) {
        myPlugin->setListener(listener);
        myPlugin->configDeveloperInfo(developerInfo);
    }
}

AdsPluginSlot::~AdsPluginSlot() {
    if (myPlugin) {
        // Detached before unloading, so the plugin no longer holds the listener's pointer.
        myPlugin->setListener(nullptr);
        engine::PluginManager::getInstance().unloadPlugin(myPlugin);
    }
}

void AdsPluginSlot::show(int position) {
    myShown = true;
    ++myShowCount;
    myLastPosition = position;
    if (myPlugin) {
        myPlugin->showAds(myShowInfo, static_cast<engine::AdPosition>(position));
    }
}

void AdsPluginSlot::hide() {
    myShown = false;
    ++myHideCount;
    if (myPlugin) {
        myPlugin->hideAds(myShowInfo);
    }
}
