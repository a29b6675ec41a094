/*
 * Exercises ApplicationLogin along two routes: real posts to a local HTTP server, pumped until the
 * request ends, and hand-made responses passed straight to onHttpRequestCompleted. Either way, the
 * effects are read back from the AdvertisementManager given to init and from the device_id kept in
 * UserDefault. The server URL, HTTP limits, director and user defaults are shared by the whole
 * process, so the fixture sets them up before each test and puts them back afterwards.
 * Parameterised suites add tables for endpoint building, number reading and unusable answers.
 */
#include "platform/ApplicationLogin.h"

#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/services/HttpClient.h"
#include "engine/services/HttpRequest.h"
#include "engine/services/Json.h"
#include "engine/services/UserDefault.h"
#include "frame/BuildSettings.h"
#include "frame/Language.h"
#include "platform/AdvertisementManager.h"
#include "support/LocalHttpServer.h"

namespace {

const std::string LOGIN_PATH = "/veska/post/post_android.php";

class ApplicationLoginTest : public FrameTest {
protected:
    // The server has to exist before its base URL can be handed to ApplicationLogin, and the
    // manager before init receives it.
    void SetUp() override {
        FrameTest::SetUp();
        engine::Director::getInstance().reset();
        myServer = std::make_unique<LocalHttpServer>();
        ApplicationLogin::setServerUrl(myServer->baseUrl());
        myManager = AdvertisementManager::create();
        myLogin = ApplicationLogin::create();
        myLogin->init(myManager.get());
    }
    // The login goes before the manager it was given, and the local server goes only after the
    // HTTP client has drained, so that requests addressed to it can still end.
    void TearDown() override {
        myLogin.reset();
        myManager.reset();
        // Let every download started by a test finish before the next test's store.
        pumpHttpUntil([] { return engine::HttpClient::getInstance().pendingCount() == 0; });
        myServer.reset();
        ApplicationLogin::setServerUrl(BuildSettings::LOGIN_URL);
        // Undoes the one-second limit of the slow-server test, which would otherwise apply to
        // later tests in the process.
        engine::HttpClient::getInstance().setLimits(engine::HttpLimits());
        engine::Director::getInstance().reset();
        FrameTest::TearDown();
    }
    // Processes `answer` as if the server had sent it.
    void answerWith(const std::string& body, bool succeeded = true) {
        // This response lives on the stack, so the pointer handed over is valid only until the
        // call returns.
        engine::HttpResponse response;
        response.succeeded = succeeded;
        // A failure is marked twice, by the flag and by status 500, just as a success has both the
        // flag and 200.
        response.responseCode = succeeded ? 200 : 500;
        response.body = body;
        response.tag = "VESKA";
        myLogin->onHttpRequestCompleted(&response);
    }
    // True means only that the request has ended, whether it succeeded or failed. Tests that care
    // about the outcome must also look at isAnswered or the stored id.
    bool loginAgainstServer() {
        myLogin->login();
        return pumpHttpUntil([this] { return !myLogin->isRequestRunning(); });
    }
    // Zero is the default for an absent key, so a result of 0 is how these tests recognise that no
    // id was saved.
    int deviceId() { return engine::UserDefault::getInstance().getIntegerForKey("device_id", 0); }

    std::unique_ptr<LocalHttpServer> myServer;
    engine::Ptr<AdvertisementManager> myManager;
    engine::Ptr<ApplicationLogin> myLogin;
};

TEST_F(ApplicationLoginTest, PostsTheDeviceFactsWithBasicAuthorisation) {
    // An empty JSON object carries no content but is still a valid answer, which is why isAnswered
    // is expected to be true at the end.
    myServer->answer(LOGIN_PATH, {200, "{}", {}});
    ASSERT_TRUE(loginAgainstServer());
    const auto received = myServer->received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // Spaces must arrive as %20, and there is no id field because no device id has been stored
    // yet.
    EXPECT_EQ(received[0].body,
              "pn=com.example.pastelia&pv=1.0&ov=Test%20OS%201&lang=ja&model=Test%20Model&json=1");
    EXPECT_EQ(received[0].headers.at("Authorization"),
              "Basic " + ApplicationLogin::base64(BuildSettings::LOGIN_CREDENTIALS));
    EXPECT_TRUE(myLogin->isAnswered());
}

TEST_F(ApplicationLoginTest, TheDeviceIdOfAnAnswerIsSentByTheNextRun) {
    myServer->answer(LOGIN_PATH, {200, "{\"USERID\": 42}", {}});
    ASSERT_TRUE(loginAgainstServer());
    EXPECT_EQ(deviceId(), 42);
    // Reopening the store on the same folder means the id has to come from what was saved, not
    // from values held in memory.
    engine::UserDefault::reopen(folder());
    engine::Ptr<ApplicationLogin> nextRun = ApplicationLogin::create();
    nextRun->init(myManager.get());
    // Changing the locale between the runs shows that the language is read afresh for the second
    // request: lang=ja becomes lang=en.
    Language::setDeviceLocale("en", "GB");
    nextRun->login();
    ASSERT_TRUE(pumpHttpUntil([&] { return !nextRun->isRequestRunning(); }));
    const auto received = myServer->received();
    // The server keeps the requests of both runs, so index 1 is the second one.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].body,
              "pn=com.example.pastelia&pv=1.0&ov=Test%20OS%201&lang=en&model=Test%20Model&json=1"
              "&id=42");
}

TEST_F(ApplicationLoginTest, DeviceTextsCannotAddFields) {
    // Sent raw, this model name would end the model field and start an id field of its own.
    // Encoded, & becomes %26 and = becomes %3D, so the whole text stays one value.
    myHost.myModelName = "X&id=1=2";
    EXPECT_NE(ApplicationLogin::buildRequestBody().find("model=X%26id%3D1%3D2&json=1"),
              std::string::npos);
}

TEST_F(ApplicationLoginTest, NoServerSendsNothing) {
    ApplicationLogin::setServerUrl("");
    // No pumping follows, because the login must decline before a request is ever queued.
    myLogin->login();
    EXPECT_FALSE(myLogin->isRequestRunning());
    EXPECT_EQ(engine::HttpClient::getInstance().pendingCount(), 0u);
}

// One row of the endpoint table: the configured server, the URL expected from it, and a name that
// becomes the suffix of the generated test.
struct EndpointCase {
    const char* name;
    const char* server;
    const char* endpoint;
};

class LoginEndpointTest : public ::testing::TestWithParam<EndpointCase> {};

INSTANTIATE_TEST_SUITE_P(
    ServerForms, LoginEndpointTest,
    ::testing::Values(
        EndpointCase{"Base", "http://h:1", "http://h:1/veska/post/post_android.php"},
        EndpointCase{"BaseWithSlashes", "http://h:1//", "http://h:1/veska/post/post_android.php"},
        EndpointCase{"PathPrefix", "http://h:1/some/path",
                     "http://h:1/some/path/veska/post/post_android.php"},
        EndpointCase{"PathPrefixWithSlash", "http://h:1/some/path/",
                     "http://h:1/some/path/veska/post/post_android.php"},
        EndpointCase{"WholeEndpoint", "http://h:1/veska/post/post_android.php",
                     "http://h:1/veska/post/post_android.php"},
        EndpointCase{"WholeEndpointWithSlash", "https://h/x/veska/post/post_android.php/",
                     "https://h/x/veska/post/post_android.php"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(LoginEndpointTest, TheLoginPathIsAddedOnceWithoutDoubleSlashes) {
    EXPECT_EQ(ApplicationLogin::loginEndpoint(GetParam().server), GetParam().endpoint);
}

TEST_F(ApplicationLoginTest, ABaseWithATrailingSlashOrTheWholeEndpointPostToTheLoginPath) {
    myServer->answer(LOGIN_PATH, {200, "{}", {}});
    for (const std::string& server :
         {myServer->baseUrl() + "/", myServer->baseUrl() + LOGIN_PATH}) {
        ApplicationLogin::setServerUrl(server);
        // A new login object is made after each URL change, since one that has taken an answer
        // ignores later ones.
        myLogin = ApplicationLogin::create();
        myLogin->init(myManager.get());
        ASSERT_TRUE(loginAgainstServer());
    }
    const auto received = myServer->received();
    // Both URL forms must reach the same path. A path added twice would miss the prepared answer
    // and show up in the recorded requests.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, LOGIN_PATH);
    EXPECT_EQ(received[1].path, LOGIN_PATH);
}

TEST_F(ApplicationLoginTest, ANumericTextDeviceIdIsSavedAndAGarbledOneKeepsTheOldId) {
    answerWith(R"({"USERID": "77"})");
    EXPECT_EQ(deviceId(), 77);
    // A second object is needed here: the first has already taken an answer and would ignore this
    // one whatever it held, so the check of the old id would prove nothing.
    engine::Ptr<ApplicationLogin> nextRun = ApplicationLogin::create();
    nextRun->init(myManager.get());
    engine::HttpResponse response;
    response.succeeded = true;
    response.responseCode = 200;
    response.body = R"({"USERID": "none"})";
    nextRun->onHttpRequestCompleted(&response);
    // An unreadable id does not make the login fail. The answer counts as received, and just the
    // id is left as it was.
    EXPECT_TRUE(nextRun->isAnswered());
    EXPECT_EQ(deviceId(), 77);
}

TEST_F(ApplicationLoginTest, TheCredentialsAreNeverLogged) {
    myServer->answer(LOGIN_PATH, {200, "{}", {}});
    ASSERT_TRUE(loginAgainstServer());
    const std::string credentials = BuildSettings::LOGIN_CREDENTIALS;
    const std::string encoded = ApplicationLogin::base64(credentials);
    // Both the plain and the encoded form are searched for, because the encoded one is what
    // travels in the Authorization header.
    for (const std::string& line : engine::Log::recent()) {
        EXPECT_EQ(line.find(encoded), std::string::npos) << line;
        // Searching for an empty string matches at position 0 of any line, so the plain check
        // makes sense only for non-empty credentials.
        if (!credentials.empty()) {
            EXPECT_EQ(line.find(credentials), std::string::npos) << line;
        }
    }
    // Proves that the request body did reach the log, so the searches above did not pass merely
    // because nothing was logged.
    EXPECT_TRUE(engine::Log::recentContains("json=1"));
}

TEST_F(ApplicationLoginTest, AnInstalledAppsHouseAdIsSkippedForTheNext) {
    // The host reports this scheme as installed, which rules out HOUSEAD and leaves HOUSEAD2. Its
    // frequency arrives as the text "15" and must still be read as 15.
    myHost.myInstalledSchemes = {"installed://"};
    answerWith(R"({"HOUSEAD": {"URL_SCHEME": "installed://", "LINK_URL": "a.example/1",
                                "IMG_URL": "http://127.0.0.1:1/a.png", "FREQUENCY": 10},
                   "HOUSEAD2": {"URL_SCHEME": "other://", "LINK_URL": "b.example/2",
                                "IMG_URL": "http://127.0.0.1:1/b.png", "FREQUENCY": "15"}})");
    EXPECT_EQ(myManager->getHouseAdsLink(), "b.example/2");
    EXPECT_EQ(myManager->getHouseAdsFrequency(), 15);
    // Checked without pumping the client, so the image address has to be stored while the answer
    // is processed and not when a download ends.
    EXPECT_EQ(engine::UserDefault::getInstance().getStringForKey("HOUSE_ADS_IMAGE_LINK", ""),
              "http://127.0.0.1:1/b.png");
}

TEST_F(ApplicationLoginTest, AHouseAdWithoutItsFieldsIsNotUsable) {
    // HOUSEAD lacks its image and frequency and HOUSEAD2 is absent altogether, so the search must
    // pass over both and reach HOUSEAD3.
    answerWith(R"({"HOUSEAD": {"URL_SCHEME": "x://", "LINK_URL": "a"},
                   "HOUSEAD3": {"URL_SCHEME": "y://", "LINK_URL": "c", "IMG_URL": "http://127.0.0.1:1/c.png",
                                "FREQUENCY": 5}})");
    EXPECT_EQ(myManager->getHouseAdsLink(), "c");
}

TEST_F(ApplicationLoginTest, IconAdsFillSlotsInOrderSkippingGapsAndInstalledApps) {
    myHost.myInstalledSchemes = {"four://"};
    // Icon 2 has an empty image address and icon 4 belongs to an installed app. The remaining
    // icons 1 and 3 close up into slots 0 and 1, so slot numbers do not match the numbers in the
    // answer.
    answerWith(R"({"ICONAD": {"IMG1_URL": "http://127.0.0.1:1/1.png", "LINK1_URL": "one",
                              "IMG2_URL": "", "LINK2_URL": "two",
                              "IMG3_URL": "http://127.0.0.1:1/3.png", "LINK3_URL": "three",
                              "IMG4_URL": "http://127.0.0.1:1/4.png", "URL_SCHEME4": "four://"}})");
    EXPECT_EQ(myManager->getIconCount(), 2);
    EXPECT_EQ(myManager->getIconLink(0), "one");
    EXPECT_EQ(myManager->getIconLink(1), "three");
    // A slot past the filled ones gives an empty link instead of failing.
    EXPECT_EQ(myManager->getIconLink(2), "");
}

TEST_F(ApplicationLoginTest, DialogAdsAndBannerNetworks) {
    // The two networks name their identifier differently, KEY and PUBLISHERID, and RATIO may be
    // text or a number. It ends up as the slot weight.
    answerWith(R"({"DIALOGAD": {"URL_SCHEME": "x://", "TEXT": "Try it", "LINK_URL": "d.example",
                                "FREQUENCY": 30},
                   "AD": {"ADMEDIATION": {"KEY": "key-1", "RATIO": "20"},
                          "ADMOB": {"PUBLISHERID": "pub-2", "RATIO": 5}}})");
    EXPECT_TRUE(myManager->hasDialogAds());
    EXPECT_EQ(myManager->getDialogAdsLink(), "d.example");
    EXPECT_EQ(myManager->getDialogAdsText(), "Try it");
    EXPECT_EQ(myManager->getDialogAdsFrequency(), 30);
    EXPECT_EQ(myManager->getSlotWeight(AdvertisementManager::SLOT_ADMEDIATION), 20);
    EXPECT_EQ(myManager->getSlotWeight(AdvertisementManager::SLOT_ADMOB), 5);
}

// The json member is raw JSON source, not a value, so a text case carries its own quotes.
struct NumberCase {
    std::string json;
    bool positiveOnly;
    int value;
};

class NumberOrTextTest : public ::testing::TestWithParam<NumberCase> {};

// Text is read by its leading digits, so "12min" gives 12 and "abc" gives 0. With positiveOnly
// set, -3 becomes 0, and 1e12 is too large for an int and stops at 2147483647. Null and arrays
// count as 0.
INSTANTIATE_TEST_SUITE_P(
    FrequencyAndRatio, NumberOrTextTest,
    ::testing::Values(NumberCase{"20", false, 20}, NumberCase{"\"20\"", false, 20},
                      NumberCase{"-3", false, -3}, NumberCase{"-3", true, 0},
                      NumberCase{"0", false, 0}, NumberCase{"\"abc\"", false, 0},
                      NumberCase{"\"12min\"", true, 12}, NumberCase{"null", true, 0},
                      NumberCase{"[1]", true, 0}, NumberCase{"1e12", true, 2147483647}));

TEST_P(NumberOrTextTest, ReadsNumbersAndNumericText) {
    // The raw source is spliced into a small object, so each value passes through the real parser
    // before it is read.
    const engine::Json document = engine::Json::parse("{\"v\": " + GetParam().json + "}");
    EXPECT_EQ(ApplicationLogin::readNumberOrText(document["v"], GetParam().positiveOnly),
              GetParam().value);
}

// The first answer wins. The second brings another id and another network, so a leak of either
// part would be noticed: the id must stay 7 and the ADMEDIATION slot empty.
TEST_F(ApplicationLoginTest, ASecondAnswerChangesNothing) {
    answerWith(R"({"USERID": 7, "AD": {"ADMOB": {"PUBLISHERID": "first", "RATIO": 1}}})");
    answerWith(R"({"USERID": 8, "AD": {"ADMEDIATION": {"KEY": "second", "RATIO": 1}}})");
    EXPECT_EQ(deviceId(), 7);
    EXPECT_FALSE(myManager->isSlotFilled(AdvertisementManager::SLOT_ADMEDIATION));
}

// The body is a function so that the very large texts are built only when their case runs.
struct BadAnswer {
    const char* name;
    std::function<std::string()> body;
    bool succeeded;
};

// The fixture already brings in the test base class, so only the parameter interface is added.
// Deriving from TestWithParam would bring that base in a second time.
class LoginBadAnswerTest : public ApplicationLoginTest,
                           public ::testing::WithParamInterface<BadAnswer> {};

// Builds valid JSON of about 3.8 million characters; the final 0 is there because the last
// repeated element ends in a comma. Since USERID is a usable 5, an expected id of 0 means the
// answer is refused for its size.
std::string hugeAnswer() {
    std::string text = "{\"USERID\": 5, \"PAD\": [";
    for (int i = 0; i < 200000; ++i) {
        text += "\"xxxxxxxxxxxxxxxx\",";
    }
    return text + "0]}";
}

// The Failed case carries a perfectly good USERID, so only its failure flag can keep the id from
// being saved.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoginBadAnswerTest,
    ::testing::Values(
        BadAnswer{"Failed", [] { return std::string("{\"USERID\": 3}"); }, false},
        BadAnswer{"NotJson", [] { return std::string("<html>502</html>"); }, true},
        BadAnswer{"Empty", [] { return std::string(); }, true},
        BadAnswer{"Array", [] { return std::string("[1, 2, 3]"); }, true},
        BadAnswer{"WrongTypes",
                  [] {
                      // Each section is present but has the wrong JSON type, so a reader that
                      // looks up members without checking the type first would go wrong here.
                      return std::string(
                          R"({"USERID": "abc", "HOUSEAD": [1], "ICONAD": "x", "DIALOGAD": 3,
                              "AD": {"ADMOB": "y", "ADMEDIATION": {"KEY": 5, "RATIO": {}}}})");
                  },
                  true},
        BadAnswer{"DeeplyNested",
                  [] { return std::string(100000, '[') + std::string(100000, ']'); }, true},
        BadAnswer{"NonTextAddresses",
                  [] {
                      // Each ad has just one unusable field: a numeric scheme, a numeric image
                      // address, an empty image address. Icon 2 has a good image, so its numeric
                      // scheme alone must rule it out.
                      return std::string(
                          R"({"HOUSEAD": {"URL_SCHEME": 1, "LINK_URL": "a", "FREQUENCY": 5,
                                          "IMG_URL": "http://127.0.0.1:1/a.png"},
                              "HOUSEAD2": {"URL_SCHEME": "x://", "LINK_URL": "b", "IMG_URL": 7,
                                           "FREQUENCY": 5},
                              "HOUSEAD3": {"URL_SCHEME": "y://", "LINK_URL": "c", "IMG_URL": "",
                                           "FREQUENCY": 5},
                              "ICONAD": {"IMG1_URL": 3, "LINK1_URL": "one",
                                         "IMG2_URL": "http://127.0.0.1:1/2.png",
                                         "URL_SCHEME2": 4}})");
                  },
                  true},
        BadAnswer{"Huge", hugeAnswer, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(LoginBadAnswerTest, LeavesTheGameWithoutServerContent) {
    answerWith(GetParam().body(), GetParam().succeeded);
    EXPECT_FALSE(myManager->isSlotFilled(AdvertisementManager::SLOT_ADMOB));
    EXPECT_FALSE(myManager->isSlotFilled(AdvertisementManager::SLOT_ADMEDIATION));
    EXPECT_EQ(myManager->getHouseAdsLink(), "");
    EXPECT_EQ(myManager->getIconCount(), 0);
    EXPECT_FALSE(myLogin->isRequestRunning());
    EXPECT_EQ(deviceId(), 0);
    // Image downloads would be pending at this point, so zero shows that no ad was accepted even
    // briefly.
    EXPECT_EQ(engine::HttpClient::getInstance().pendingCount(), 0u) << "nothing to fetch";
    for (const std::string& line : engine::Log::recent()) {
        EXPECT_LE(line.size(), 600u) << "the answer is logged as a bounded prefix";
    }
}

TEST_F(ApplicationLoginTest, AServerErrorIsAFailedLogin) {
    // The body would be a valid login, so the status code alone has to turn it into a failure.
    myServer->answer(LOGIN_PATH, {500, "{\"USERID\": 9}", {}});
    ASSERT_TRUE(loginAgainstServer());
    EXPECT_EQ(deviceId(), 0);
    EXPECT_FALSE(myLogin->isAnswered());
    EXPECT_TRUE(engine::Log::recentContains("response failed"));
}

TEST_F(ApplicationLoginTest, ASlowServerTimesOutWithoutContent) {
    engine::HttpLimits limits;
    // The server holds its answer back for three seconds, well past this one-second total, so the
    // request ends by timeout and the id 9 is never seen.
    limits.totalTimeoutSeconds = 1;
    engine::HttpClient::getInstance().setLimits(limits);
    myServer->answer(LOGIN_PATH, {200, "{\"USERID\": 9}", std::chrono::milliseconds(3000)});
    ASSERT_TRUE(loginAgainstServer());
    EXPECT_EQ(deviceId(), 0);
    EXPECT_FALSE(myLogin->isAnswered());
}

TEST_F(ApplicationLoginTest, ANetworkFailureIsAFailedLogin) {
    // Nothing is expected to listen on this loopback port, so the connection itself fails and
    // there is no HTTP status to judge by.
    ApplicationLogin::setServerUrl("http://127.0.0.1:1");
    ASSERT_TRUE(loginAgainstServer());
    EXPECT_FALSE(myLogin->isAnswered());
    EXPECT_TRUE(engine::Log::recentContains("error buffer"));
}

TEST(Base64Test, EncodesTheStandardVectors) {
    EXPECT_EQ(ApplicationLogin::base64(""), "");
    EXPECT_EQ(ApplicationLogin::base64("f"), "Zg==");
    EXPECT_EQ(ApplicationLogin::base64("fo"), "Zm8=");
    EXPECT_EQ(ApplicationLogin::base64("foo"), "Zm9v");
    EXPECT_EQ(ApplicationLogin::base64("foob"), "Zm9vYg==");
    EXPECT_EQ(ApplicationLogin::base64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(ApplicationLogin::base64("foobar"), "Zm9vYmFy");
    // The byte 0xff lies outside ASCII and must be treated as unsigned: its bits split into 63 and
    // 48, giving "/w" and two padding signs. The slash also shows that the standard alphabet is
    // used, not the URL variant.
    EXPECT_EQ(ApplicationLogin::base64("user:pass\xff"), "dXNlcjpwYXNz/w==");
}

}  // namespace
