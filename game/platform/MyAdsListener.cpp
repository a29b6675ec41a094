/*
 * Logs ad results and earned points, then spends those points on the plug-in that reported them.
 */
#include "platform/MyAdsListener.h"

#include "engine/base/Log.h"

void MyAdsListener::onAdResult(engine::AdResult code, const std::string& message) {
    engine::Log::info("OnAdsResult, code : %d, msg : %s", static_cast<int>(code), message.c_str());
}

void MyAdsListener::onPointsEarned(engine::AdPlugin* plugin, int points) {
    engine::Log::info("Player get points : %d", points);
    // Without a plug-in, points are only logged.
    if (plugin) {
        plugin->spendPoints(points);
    }
}
