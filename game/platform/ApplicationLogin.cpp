/*
 * Asks the login server which ads this installation should show and hands the answer to the
 * advertisement manager. login() posts a form with the app and device details, one request at a
 * time; the response passes through onHttpRequestCompleted() to processAnswer(), which keeps the
 * device id and then configures the house, icon, dialog and banner ads from the JSON. init() has
 * to supply the manager first, since without one the id is still stored but no ad is configured.
 * After one answer has been processed, further ones are ignored until init() is called again.
 */
#include "platform/ApplicationLogin.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Json.h"
#include "engine/services/UserDefault.h"
#include "frame/BuildSettings.h"
#include "frame/CatalogReader.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "platform/AdvertisementManager.h"
#include "platform/CommonFunction.h"

namespace {

// One address for all login objects. As a local static it is initialized at first use, so it does
// not depend on the initialization order of other files.
std::string& serverUrl() {
    static std::string url = BuildSettings::LOGIN_URL;
    return url;
}

// Out-of-range values stick to the nearest limit instead of wrapping: 3000000000 becomes
// 2147483647.
int clampToInt(int64_t value) {
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// The answer configures a few ads and needs a few kilobytes; anything far larger is not an
// answer of this server, and parsing it would stall the frame that receives it.
constexpr size_t kLargestAnswerBytes = 64 * 1024;
// How much of an answer goes to the log.
constexpr int kLoggedAnswerBytes = 512;

// The app a server entry advertises is not installed (so the entry may be shown). A scheme
// that is not text names no app.
bool advertisesAMissingApp(const engine::Json& entry, const std::string& schemeMember) {
    // The type check comes first, so the bridge is asked only about a scheme that is text. An
    // entry without the member therefore does not qualify.
    return entry[schemeMember].isString() &&
           !CommonFunction::getInstance()->isAppInstalled(entry[schemeMember].getString());
}

// An image address the manager can fetch: text, not empty.
bool isImageAddress(const engine::Json& value) {
    return value.isString() && !value.getString().empty();
}

}  // namespace

ApplicationLogin* ApplicationLogin::create() {
    return engine::makeAutoreleased<ApplicationLogin>();
}

void ApplicationLogin::setServerUrl(const std::string& url) {
    serverUrl() = url;
}

std::string ApplicationLogin::getServerUrl() {
    return serverUrl();
}

// Lets the server be configured with or without trailing slashes and with or without the login
// path: all of these forms give the same endpoint.
std::string ApplicationLogin::loginEndpoint(const std::string& server) {
    std::string base = server;
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    const std::string path = LOGIN_PATH;
    // The length check must come first, because the unsigned subtraction in the comparison would
    // wrap around for a base shorter than the path.
    if (base.size() >= path.size() &&
        base.compare(base.size() - path.size(), path.size(), path) == 0) {
        return base;
    }
    return base + path;
}

// Clearing both flags allows a new login whose answer is processed, even if this object has
// already handled one.
void ApplicationLogin::init(AdvertisementManager* manager) {
    myAdManager = manager;
    myRequestRunning = false;
    myAnswered = false;
}

// Packs three bytes into 24 bits and writes them as four characters of 6 bits each: "Man" becomes
// "TWFu".
std::string ApplicationLogin::base64(const std::string& bytes) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as an addition because size() - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts keep bytes from 128 upwards from being sign-extended, which would overwrite
        // the higher bits of the group.
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    // Leftover bytes are padded to a full group of four characters: "M" gives "TQ==" and "Ma"
    // gives "TWE=". An exact multiple of three needs neither branch.
    if (i + 1 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Keeps letters, digits and four marks and writes every other byte as a percent sign with two
// hexadecimal digits. A space becomes %20, and a character of several UTF-8 bytes becomes one such
// triple per byte.
std::string ApplicationLogin::formEncode(const std::string& value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps c >> 4 between 0 and 15, so the digit lookup stays inside the table.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// The texts from the bridge are encoded because an "&" or "=" inside one of them would otherwise
// split the form into wrong fields.
std::string ApplicationLogin::buildRequestBody() {
    CommonFunction* bridge = CommonFunction::getInstance();
    const std::string pn = formEncode(bridge->getPackageName());
    const std::string pv = formEncode(bridge->getPackageVersion());
    const std::string ov = formEncode(bridge->getOSVersion());
    const std::string lang = Language::isJapanese() ? "ja" : "en";
    const std::string model = formEncode(bridge->getModelName());
    const int deviceId = engine::UserDefault::getInstance().getIntegerForKey(KEY_DEVICE_ID, 0);
    // The id is sent only when an earlier answer supplied a positive one; a first login goes out
    // without it.
    if (deviceId >= 1) {
        return DataManager::formatString("pn=%s&pv=%s&ov=%s&lang=%s&model=%s&json=1&id=%d",
                                         pn.c_str(), pv.c_str(), ov.c_str(), lang.c_str(),
                                         model.c_str(), deviceId);
    }
    return DataManager::formatString("pn=%s&pv=%s&ov=%s&lang=%s&model=%s&json=1", pn.c_str(),
                                     pv.c_str(), ov.c_str(), lang.c_str(), model.c_str());
}

void ApplicationLogin::login() {
    if (myRequestRunning) {
        return;
    }
    const std::string server = serverUrl();
    // Returns before the running flag is set, so a login after setServerUrl() is not blocked.
    if (server.empty()) {
        engine::Log::info("VESKA login skipped: no login server is configured");
        return;
    }
    // Cleared again in onHttpRequestCompleted(). Until then further login() calls return at once.
    myRequestRunning = true;
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = loginEndpoint(server);
    request.headers.push_back("Authorization: Basic " + base64(BuildSettings::LOGIN_CREDENTIALS));
    request.body = buildRequestBody();
    request.tag = REQUEST_TAG;
    engine::Log::info("%s", request.body.c_str());
    // The callback captures this, so it first checks the token, which expires with this object. A
    // response that arrives later is dropped.
    std::weak_ptr<int> alive = myAliveToken;
    request.callback = [this, alive](const engine::HttpResponse& response) {
        if (!alive.expired()) {
            onHttpRequestCompleted(&response);
        }
    };
    engine::HttpClient::getInstance().send(std::move(request));
}

// Accepts a value sent either as a number or as text, so 20 and "20" both give 20. A number that
// is refused, such as 0, or -5 with positiveOnly, falls through to the text reading.
int ApplicationLogin::readNumberOrText(const engine::Json& value, bool positiveOnly) {
    if (value.isNumber()) {
        const int64_t number = value.getInt(0);
        if (positiveOnly ? number > 0 : number != 0) {
            return clampToInt(number);
        }
    }
    return CatalogReader::parseInt(value.getString(""));
}

// The result tells whether the entry is usable, not whether it was applied: it is true even
// without a manager, and it ends the caller's search through the alternatives.
bool ApplicationLogin::getHouseAds(const engine::Json& entry) {
    if (!entry.isObject() || !advertisesAMissingApp(entry, "URL_SCHEME") ||
        !entry.hasMember("LINK_URL") || !isImageAddress(entry["IMG_URL"]) ||
        !entry.hasMember("FREQUENCY")) {
        return false;
    }
    if (myAdManager) {
        myAdManager->setHouseAds(entry["IMG_URL"].getString(), entry["LINK_URL"].getString(),
                                 readNumberOrText(entry["FREQUENCY"], true));
    }
    return true;
}

// Follows the pattern of getHouseAds(), but needs a text instead of an image, and FREQUENCY may be
// missing without the entry being refused.
bool ApplicationLogin::getDialogAds(const engine::Json& entry) {
    if (!entry.isObject() || !advertisesAMissingApp(entry, "URL_SCHEME") ||
        !entry.hasMember("TEXT") || !entry.hasMember("LINK_URL")) {
        return false;
    }
    if (myAdManager) {
        myAdManager->setDialogAds(entry["LINK_URL"].getString(), entry["TEXT"].getString(),
                                  readNumberOrText(entry["FREQUENCY"], true));
    }
    return true;
}

void ApplicationLogin::onHttpRequestCompleted(const engine::HttpResponse* response) {
    // Cleared before any check, so every outcome, including a failure, permits another login().
    myRequestRunning = false;
    if (!response) {
        return;
    }
    engine::Log::info("VESKA login success!");
    if (myAnswered) {
        return;
    }
    engine::Log::info("response code: %ld", response->responseCode);
    // A failed response leaves myAnswered false, so the answer to a later login is still
    // processed.
    if (!response->succeeded) {
        engine::Log::info("response failed");
        engine::Log::info("error buffer: %s", response->errorText.c_str());
        return;
    }
    processAnswer(response->body);
}

void ApplicationLogin::processAnswer(const std::string& body) {
    // Like a failed response, an oversized answer does not count as the processed one, so a later
    // login can still configure the ads.
    if (body.size() > kLargestAnswerBytes) {
        engine::Log::info("VESKA json: an answer of %zu bytes, more than the %zu this game reads; "
                          "ignored",
                          body.size(), kLargestAnswerBytes);
        return;
    }
    // The precision limits the printed text to 512 bytes, and an ellipsis marks an answer that was
    // cut.
    engine::Log::info("VESKA json: %.*s%s", kLoggedAnswerBytes, body.c_str(),
                      body.size() > static_cast<size_t>(kLoggedAnswerBytes) ? "…" : "");
    const engine::Json answer = engine::Json::parse(body);
    engine::UserDefault& store = engine::UserDefault::getInstance();

    const engine::Json userId = answer["USERID"];
    const int deviceId = readNumberOrText(userId, false);
    // A text counts only when it holds a number: an empty or garbled one must not wipe the id
    // this installation already has.
    if (userId.isNumber() || deviceId != 0) {
        // A numeric 0 is stored as well, after which buildRequestBody() sends no id.
        store.setIntegerForKey(KEY_DEVICE_ID, deviceId);
    }
    // The first usable entry wins. If the app of HOUSEAD is already installed, HOUSEAD2 is tried,
    // then HOUSEAD3.
    for (const char* name : {"HOUSEAD", "HOUSEAD2", "HOUSEAD3"}) {
        if (getHouseAds(answer[name])) {
            break;
        }
    }
    if (answer.hasMember("ICONAD")) {
        const engine::Json icons = answer["ICONAD"];
        int count = 0;
        // Server entries count from 1 and may have gaps, while the manager's icons are filled from
        // 0 without gaps: if only entries 1, 3 and 4 are usable, they become icons 0, 1 and 2.
        for (int n = 1; n <= 10; ++n) {
            const engine::Json imageValue = icons[DataManager::formatString("IMG%d_URL", n)];
            if (!isImageAddress(imageValue)) {
                continue;
            }
            const std::string image = imageValue.getString();
            const std::string scheme = DataManager::formatString("URL_SCHEME%d", n);
            // A missing scheme does not exclude an icon, unlike a house or dialog entry. Only a
            // scheme that is present and names an installed app, or is not text, does.
            if (icons.hasMember(scheme) && !advertisesAMissingApp(icons, scheme)) {
                continue;
            }
            const std::string link =
                icons[DataManager::formatString("LINK%d_URL", n)].getString("");
            if (myAdManager) {
                myAdManager->setIconAds(count, image, link);
            }
            ++count;
        }
        if (myAdManager) {
            myAdManager->setIconAdsCount(count);
        }
    }
    // Depends only on the member being present, so the flag is set even when none of the three
    // entries below turns out usable.
    if (answer.hasMember("DIALOGAD") && myAdManager) {
        myAdManager->setHasDialogAds(true);
    }
    for (const char* name : {"DIALOGAD", "DIALOGAD2", "DIALOGAD3"}) {
        if (getDialogAds(answer[name])) {
            break;
        }
    }
    engine::Log::info("getApplicationLanguage:%s",
                      CommonFunction::getInstance()->getApplicationLanguage().c_str());
    // A network whose entry is not an object with a text id is not configured: a banner with
    // an empty id would only fail at every rotation.
    const engine::Json networks = answer["AD"];
    const engine::Json mediation = networks["ADMEDIATION"];
    if (myAdManager && mediation.isObject() && !mediation["KEY"].getString().empty()) {
        // The ratio becomes the slot's weight in the banner rotation: 70 here and 30 for the other
        // network give this one about seven of ten draws.
        myAdManager->setAdmediation(mediation["KEY"].getString(),
                                    readNumberOrText(mediation["RATIO"], false));
    }
    const engine::Json admob = networks["ADMOB"];
    if (myAdManager && admob.isObject() && !admob["PUBLISHERID"].getString().empty()) {
        myAdManager->setAdmob(admob["PUBLISHERID"].getString(),
                              readNumberOrText(admob["RATIO"], false));
    }
    store.flush();
    // Set last, after everything has been applied, so only an answer that got this far shuts out
    // later ones.
    myAnswered = true;
}
