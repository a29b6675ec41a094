#include "platform/MyAdsListener.h"

#include "engine/base/Log.h"

void MyAdsListener::onAdsResult(int code, const std::string& message) {
    engine::Log::info("OnAdsResult, code : %d, msg : %s", code, message.c_str());
}

void MyAdsListener::onPlayerGetPoints(engine::AdsPlugin* /*plugin*/, int points) {
    engine::Log::info("Player get points : %d", points);
}
