#pragma once
// The start-up login to the maker's server: one POST per run, whose JSON answer gives this
// installation's device id and the advertising configuration, handed to the advertisement
// manager. The server address and the credentials are build settings (the host may replace
// the address); an empty address sends nothing. The credentials never appear in a log line.
//
// The answer arrives on the main thread during a frame; only the first answer of a run is
// processed. A failed, slow or unreadable answer leaves the game without server ad content.

#include <memory>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Json;
struct HttpResponse;
}  // namespace engine

class AdvertisementManager;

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
    // Where the login posts for a server address: the address is the server's base (scheme,
    // host, port and an optional path prefix) to which LOGIN_PATH is added, unless it already
    // is the whole endpoint (ends with LOGIN_PATH). Trailing slashes are ignored, so no "//".
    static std::string loginEndpoint(const std::string& server);

    // The request body for the current device facts and saved device id.
    static std::string buildRequestBody();
    static std::string base64(const std::string& bytes);
    // Form encoding of one body value: unreserved characters stay, every other byte is %XX,
    // so a device text holding "&" or "=" cannot add or change a field.
    static std::string formEncode(const std::string& value);
    // "FREQUENCY", "RATIO" and "USERID": the number when it is positive (or, for a ratio and
    // the id, not 0), else the text read as a decimal integer; 0 for anything else.
    static int readNumberOrText(const engine::Json& value, bool positiveOnly);

    // One house-ad or dialog-ad object; true when it was usable and handed on.
    bool getHouseAds(const engine::Json& entry);
    bool getDialogAds(const engine::Json& entry);

    bool isRequestRunning() const { return myRequestRunning; }
    bool isAnswered() const { return myAnswered; }

private:
    void processAnswer(const std::string& body);

    AdvertisementManager* myAdManager = nullptr;
    // Answers that arrive after this login is gone are dropped (the token is shared with the
    // request's callback; its count is thread-safe, unlike a Ref's).
    std::shared_ptr<int> myAliveToken = std::make_shared<int>(0);
    bool myRequestRunning = false;
    bool myAnswered = false;
};
