#pragma once
// The desktop stand-in for a banner network ("AdsAdmob", "AdsAdstir"): it shows no real ads,
// records what it was asked, and knows where its banner would be so that the host can draw a
// labelled placeholder there (only with --show-ads).

#include <vector>

#include "engine/base/Types.h"
#include "engine/services/AdPlugin.h"

namespace engine {

struct AdCall {
    std::string operation;  // "configDeveloperInfo", "showAds", "hideAds", "spendPoints"
    AdInfo info;
    AdPosition position = AdPosition::Bottom;
    int points = 0;
};

class DesktopAdPlugin : public AdPlugin {
public:
    explicit DesktopAdPlugin(std::string name) : AdPlugin(std::move(name)) {}

    void configDeveloperInfo(const AdInfo& developerInfo) override;
    void showAds(const AdInfo& info, AdPosition position) override;
    void hideAds(const AdInfo& info) override;
    void spendPoints(int points) override;

    const std::vector<AdCall>& getCalls() const { return myCalls; }
    const AdInfo& getDeveloperInfo() const { return myDeveloperInfo; }
    bool isShowing() const { return myShowing; }
    AdPosition getPosition() const { return myPosition; }
    // What the placeholder says, e.g. "AdsAdmob banner".
    std::string getLabel() const;
    // The banner's rectangle in design points for a visible area of `visible` (origin 0, 0,
    // y up): 640 × 100 for phone banners, 728 × 90 when the show info asks for the tablet size
    // ("…SizeEnum" = "2"), placed at the asked position.
    Rect getPlaceholderRect(const Size& visible) const;

    // Lets tests and the host play the network's part: points earned by the player.
    void simulatePointsEarned(int points) { reportPoints(points); }

private:
    std::vector<AdCall> myCalls;
    AdInfo myDeveloperInfo;
    AdInfo myShowInfo;
    bool myShowing = false;
    AdPosition myPosition = AdPosition::Bottom;
};

}  // namespace engine
