#pragma once
// Hears the ad plug-ins' results and points; logs them and spends earned points on the plug-in
// that reported them.

#include <string>

namespace engine {
class AdsPlugin;
}

class MyAdsListener {
public:
    virtual ~MyAdsListener() = default;
    void onAdsResult(int code, const std::string& message);
    void onPlayerGetPoints(engine::AdsPlugin* plugin, int points);
};
