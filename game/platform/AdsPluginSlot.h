#pragma once
// One banner slot of the advertisement manager: the plug-in loaded for it, the maps it was
// configured and is shown with, its weight, and what it was last asked (so the manager and
// tests can tell a banner's state without asking the plug-in).

#include <map>
#include <string>

class MyAdsListener;

namespace engine {
class AdPlugin;
}

class AdsPluginSlot {
public:
    using TextMap = std::map<std::string, std::string>;

    AdsPluginSlot(const std::string& pluginName, const TextMap& developerInfo,
                  const TextMap& showInfo, int weight, MyAdsListener* listener);
    ~AdsPluginSlot();
    AdsPluginSlot(const AdsPluginSlot&) = delete;
    AdsPluginSlot& operator=(const AdsPluginSlot&) = delete;

    void show(int position);
    void hide();

    const std::string& getPluginName() const { return myPluginName; }
    const TextMap& getDeveloperInfo() const { return myDeveloperInfo; }
    const TextMap& getShowInfo() const { return myShowInfo; }
    int getWeight() const { return myWeight; }
    bool isShown() const { return myShown; }
    int getShowCount() const { return myShowCount; }
    int getHideCount() const { return myHideCount; }
    int getLastPosition() const { return myLastPosition; }
    // The engine's plug-in, or nullptr when it has none of that name (the slot then only
    // keeps state). Owned by the engine's plug-in manager until the slot unloads it.
    engine::AdPlugin* getPlugin() const { return myPlugin; }

private:
    std::string myPluginName;
    TextMap myDeveloperInfo;
    TextMap myShowInfo;
    int myWeight = 0;
    engine::AdPlugin* myPlugin = nullptr;
    bool myShown = false;
    int myShowCount = 0;
    int myHideCount = 0;
    int myLastPosition = -1;
};
