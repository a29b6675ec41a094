// The login answer: any bytes as the body of a successful answer, handed to the login and the
// ad manager as the server's would be. Downloads the answer asks for go to a proxy that is not
// there, so they fail at once without leaving the machine. Whatever the answer, the store then
// holds only the documented unsigned settings, each of its type and within its range (what an
// import of the game's own export takes).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "FuzzWorld.h"
#include "engine/services/UserDefault.h"
#include "frame/PlainSettings.h"
#include "engine/base/Ref.h"
#include "engine/services/HttpClient.h"
#include "engine/services/HttpRequest.h"
#include "platform/AdvertisementManager.h"
#include "platform/ApplicationLogin.h"
#include "platform/CommonFunction.h"
#include "platform/RecordingPlatformHost.h"

namespace {

RecordingPlatformHost& host() {
    static RecordingPlatformHost recording;
    return recording;
}

void settleDownloads() {
    engine::HttpClient& client = engine::HttpClient::getInstance();
    for (int round = 0; round < 2000 && client.pendingCount() > 0; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        client.dispatchResponses();
    }
}

// Aborts (a finding) when the store holds a key the documentation does not list or a value
// the game may not write.
void checkSavedKeys() {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.flush();
    for (const auto& [key, typed] : store.entries()) {
        const PlainSetting* known = nullptr;
        for (const PlainSetting& setting : PlainSettings::ofTheGame()) {
            if (key == setting.key) {
                known = &setting;
            }
        }
        std::string why = "not a documented setting";
        if (known == nullptr || !PlainSettings::admits(*known, typed.first, typed.second, why)) {
            std::fprintf(stderr, "login answer saved %s (%s): %s\n", key.c_str(),
                         typed.first.c_str(), why.c_str());
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("ALL_PROXY", "http://127.0.0.1:9", 1);
    ::setenv("http_proxy", "http://127.0.0.1:9", 1);
    ::setenv("https_proxy", "http://127.0.0.1:9", 1);
    ::unsetenv("NO_PROXY");
    ::unsetenv("no_proxy");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareWorld();
    CommonFunction::getInstance()->setHost(&host());
    host().myInstalledSchemes = {"installed://"};
    fuzz::clearStore();
    {
        engine::Ptr<AdvertisementManager> manager = AdvertisementManager::create();
        engine::Ptr<ApplicationLogin> login = ApplicationLogin::create();
        login->init(manager.get());
        engine::HttpResponse response;
        response.succeeded = true;
        response.responseCode = 200;
        response.body.assign(reinterpret_cast<const char*>(data), size);
        response.tag = ApplicationLogin::REQUEST_TAG;
        login->onHttpRequestCompleted(&response);
        login->onHttpRequestCompleted(&response);  // a second answer changes nothing
        settleDownloads();
        checkSavedKeys();
    }
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}
