#include "platform/AdsPluginSlot.h"

AdsPluginSlot::AdsPluginSlot(const std::string& pluginName, const TextMap& developerInfo,
                             const TextMap& showInfo, int weight, MyAdsListener* /*listener*/)
    : myPluginName(pluginName),
      myDeveloperInfo(developerInfo),
      myShowInfo(showInfo),
      myWeight(weight) {}

AdsPluginSlot::~AdsPluginSlot() = default;

void AdsPluginSlot::show(int position) {
    myShown = true;
    ++myShowCount;
    myLastPosition = position;
}

void AdsPluginSlot::hide() {
    myShown = false;
    ++myHideCount;
}
