#pragma once
// Hears the ad plug-ins' results and points; logs them and spends earned points on the plug-in
// that reported them. Owned by the advertisement manager, which unloads its plug-ins before
// the listener goes.

#include <string>

#include "engine/services/AdPlugin.h"

class MyAdsListener : public engine::AdListener {
public:
    void onAdResult(engine::AdResult code, const std::string& message) override;
    void onPointsEarned(engine::AdPlugin* plugin, int points) override;
};
