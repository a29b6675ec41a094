/*
 * Logs each ad request and keeps the banner state from which a placeholder can be drawn. showAds
 * sets the info, position and visibility that getPlaceholderRect and the getters read later;
 * hideAds clears the visibility alone.
 */
#include "engine/services/DesktopAdPlugin.h"

namespace engine {

void DesktopAdPlugin::configDeveloperInfo(const AdInfo& developerInfo) {
    myDeveloperInfo = developerInfo;
    myCalls.push_back({"configDeveloperInfo", developerInfo, AdPosition::Bottom, 0});
}

void DesktopAdPlugin::showAds(const AdInfo& info, AdPosition position) {
    myCalls.push_back({"showAds", info, position, 0});
    myShowInfo = info;
    myPosition = position;
    myShowing = true;
    // Reported last, so code reached from the report already finds the banner showing at its new
    // position.
    reportResult(AdResult::Received, getName() + ": desktop placeholder shown");
}

void DesktopAdPlugin::hideAds(const AdInfo& info) {
    myCalls.push_back({"hideAds", info, myPosition, 0});
    myShowing = false;
}

void DesktopAdPlugin::spendPoints(int points) {
    myCalls.push_back({"spendPoints", {}, myPosition, points});
    reportResult(AdResult::PointsSpent, getName() + ": spent " + std::to_string(points));
}

std::string DesktopAdPlugin::getLabel() const {
    return getName() + " banner";
}

Rect DesktopAdPlugin::getPlaceholderRect(const Size& visible) const {
    bool tablet = false;
    for (const auto& [key, value] : myShowInfo) {
        const std::string suffix = "SizeEnum";
        // The length test comes first because the subtraction is unsigned: for a 4-letter key, 4 -
        // 8 would wrap to a huge offset.
        if (key.size() >= suffix.size() &&
            key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0 && value == "2") {
            tablet = true;
        }
    }
    const float width = tablet ? 728.0f : 640.0f;
    const float height = tablet ? 90.0f : 100.0f;
    // Starts centred on both axes; the cases change just what differs. Bottom on 1136 × 640 gives
    // x = (1136 - 640) / 2 = 248 and y = 0; Top with the tablet size on 1024 × 768 gives x = 148
    // and y = 678.
    float x = (visible.width - width) / 2.0f;
    float y = (visible.height - height) / 2.0f;
    switch (myPosition) {
        case AdPosition::Top:
            y = visible.height - height;
            break;
        case AdPosition::TopLeft:
            x = 0.0f;
            y = visible.height - height;
            break;
        case AdPosition::TopRight:
            x = visible.width - width;
            y = visible.height - height;
            break;
        case AdPosition::Bottom:
            y = 0.0f;
            break;
        case AdPosition::BottomLeft:
            x = 0.0f;
            y = 0.0f;
            break;
        case AdPosition::BottomRight:
            x = visible.width - width;
            y = 0.0f;
            break;
        case AdPosition::Center:
            break;
    }
    return Rect(x, y, width, height);
}

}  // namespace engine
