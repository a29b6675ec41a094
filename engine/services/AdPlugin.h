#pragma once
// The ad plug-in interface. A plug-in is made by name through the PluginManager, configured
// once with a text map (the network's developer info), then shown and hidden with a text map
// and a screen position; it reports to a listener. Main thread only.

#include <map>
#include <string>

namespace engine {

using AdInfo = std::map<std::string, std::string>;

// Where a banner sits on the screen. The numbers are part of the contract (4 = bottom).
enum class AdPosition {
    Center = 0,
    Top = 1,
    TopLeft = 2,
    TopRight = 3,
    Bottom = 4,
    BottomLeft = 5,
    BottomRight = 6,
};

enum class AdResult {
    Received = 0,
    FullScreenViewShown,
    FullScreenViewDismissed,
    PointsSpent,
    NetworkError,
    UnknownError
};

class AdPlugin;

// Receives what plug-ins report. Not owned by the plug-in: it must outlive its registration.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdResult(AdResult code, const std::string& message) = 0;
    virtual void onPointsEarned(AdPlugin* plugin, int points) = 0;
};

class AdPlugin {
public:
    explicit AdPlugin(std::string name) : myName(std::move(name)) {}
    virtual ~AdPlugin() = default;
    AdPlugin(const AdPlugin&) = delete;
    AdPlugin& operator=(const AdPlugin&) = delete;

    const std::string& getName() const { return myName; }
    void setListener(AdListener* listener) { myListener = listener; }
    AdListener* getListener() const { return myListener; }

    virtual void configDeveloperInfo(const AdInfo& developerInfo) = 0;
    virtual void showAds(const AdInfo& info, AdPosition position) = 0;
    virtual void hideAds(const AdInfo& info) = 0;
    virtual void spendPoints(int points) = 0;

protected:
    void reportResult(AdResult code, const std::string& message) {
        if (myListener)
            myListener->onAdResult(code, message);
    }
    void reportPoints(int points) {
        if (myListener)
            myListener->onPointsEarned(this, points);
    }

private:
    std::string myName;
    AdListener* myListener = nullptr;
};

}  // namespace engine
