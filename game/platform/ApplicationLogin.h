#pragma once
// The start-up login to the maker's server: one POST per run, whose JSON answer gives this
// installation's device id and the advertising configuration, handed to the advertisement
// manager. The server address and the credentials are build settings (the host may replace
// the address); an empty address sends nothing. The credentials never appear in a log line.
//
// The answer arrives on the main thread during a frame; only the first answer of a run is
// processed. A failed, slow or unreadable answer leaves the game without server ad content.

#include <string>

#include "engine/base/Ref.h"

namespace engine {
struct HttpResponse;
}

class AdvertisementManager;
class JsonValueView;

class ApplicationLogin : public engine::Ref {
public:
    static constexpr const char* REQUEST_TAG = "VESKA";
    static constexpr const char* LOGIN_PATH = "/veska/post/post_android.php";
    static constexpr const char* KEY_DEVICE_ID = "device_id";

    static ApplicationLogin* create();
    bool init() { return true; }

    // Stores the manager (not retained: the game owns both for the run) and clears the flags.
    void init(AdvertisementManager* manager);
    // Sends the request unless one is running or no server is configured.
    void login();
    void onHttpRequestCompleted(const engine::HttpResponse* response);

    // The server address used from now on (the host's --login-url); "" sends no login.
    static void setServerUrl(const std::string& url);
    static std::string getServerUrl();

    // The request body for the current device facts and saved device id.
    static std::string buildRequestBody();
    static std::string base64(const std::string& bytes);

    bool isRequestRunning() const { return myRequestRunning; }
    bool isAnswered() const { return myAnswered; }

private:
    void processAnswer(const std::string& body);

    AdvertisementManager* myAdManager = nullptr;
    bool myRequestRunning = false;
    bool myAnswered = false;
};
