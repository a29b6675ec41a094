/*
 * Runs the HTTP client against a real local server and checks the outcome, the error text and the
 * thread of its callbacks. A request goes out with send(), is carried out in the background, and
 * its callback runs only when the test calls dispatchResponses(), so the helpers poll that call
 * until an answer or a deadline. Limits are kept small so that the timeout and size cases finish
 * quickly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/services/HttpClient.h"
#include "services/ClientRoutes.h"

using engine::HttpClient;
using engine::HttpLimits;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() { addClientRoutes(myServer); }
    void SetUp() override { engine::Log::setEchoToStderr(false); }
    void TearDown() override { engine::Log::setEchoToStderr(true); }

    // The cap of 100000 bytes lies below the 300000 that /big and /slow-big send, so both overrun
    // it, while the short replies fit.
    static HttpLimits quickLimits() {
        HttpLimits limits;
        limits.connectTimeoutSeconds = 2;
        limits.totalTimeoutSeconds = 2;
        limits.maxBodyBytes = 100000;
        return limits;
    }

    // Sends a GET and runs frames (dispatching each time) until its callback ran or `seconds`
    // passed. Also records that the callback ran on this (the main) thread.
    std::optional<HttpResponse> fetch(HttpClient& client, const std::string& url,
                                      double seconds = 10.0) {
        HttpRequest request;
        request.url = url;
        request.tag = "T";
        return send(client, std::move(request), seconds);
    }

    // Replaces any callback already set on the request. The result stays empty if the deadline
    // passes first, which callers must check before reading it.
    std::optional<HttpResponse> send(HttpClient& client, HttpRequest request, double seconds) {
        std::optional<HttpResponse> result;
        std::thread::id mainThread = std::this_thread::get_id();
        request.callback = [&](const HttpResponse& response) {
            result = response;
            myCallbackOnMainThread = std::this_thread::get_id() == mainThread;
        };
        client.send(std::move(request));
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!result && std::chrono::steady_clock::now() < deadline) {
            client.dispatchResponses();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result;
    }

    // Belongs to the fixture, so it outlives the clients, which are locals of the test bodies.
    LocalHttpServer myServer;
    // Starts false, so a callback that never ran cannot pass for one on the main thread.
    bool myCallbackOnMainThread = false;
};

// One route and the outcome it must give. A failure can still carry a status code: it is that of
// the last reply received, such as 302 for a redirect that was not followed.
struct Case {
    const char* name;
    const char* path;
    bool succeeded;
    long code;
    const char* body;       // expected body, or nullptr when it must be empty
    const char* errorPart;  // part of the error text, "" for success
};

class HttpOutcomeTest : public HttpClientTest, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(HttpOutcomeTest, ArrivesOnTheMainThreadWithItsOutcome) {
    const Case& c = GetParam();
    HttpClient client(quickLimits());
    std::optional<HttpResponse> response = fetch(client, myServer.url(c.path));
    ASSERT_TRUE(response.has_value()) << "no response within 10 s";
    EXPECT_TRUE(myCallbackOnMainThread);
    EXPECT_EQ(response->tag, "T");
    EXPECT_EQ(response->succeeded, c.succeeded) << response->errorText;
    EXPECT_EQ(response->responseCode, c.code);
    if (c.body) {
        EXPECT_EQ(response->body, c.body);
    } else {
        EXPECT_TRUE(response->body.empty()) << response->body.size() << " bytes";
    }
    if (*c.errorPart) {
        EXPECT_NE(response->errorText.find(c.errorPart), std::string::npos) << response->errorText;
    } else {
        EXPECT_EQ(response->errorText, "");
    }
    EXPECT_EQ(client.pendingCount(), 0u);
}

// /slow-big is sent in chunks with no length announced, so its overrun can only be noticed while
// the data arrives; at 10000 bytes a chunk, the eleventh passes the cap. An ordinary 404 keeps its
// body, whereas an overrun body is dropped whole. "rotocol" and "edirect" lack their first letter,
// so they match with or without a capital.
INSTANTIATE_TEST_SUITE_P(
    Routes, HttpOutcomeTest,
    ::testing::Values(Case{"Success", "/ok", true, 200, "hello", ""},
                      Case{"NotFound", "/missing", false, 404, "not here", "404"},
                      Case{"BodyOverCap", "/big", false, 200, nullptr, "larger than 100000"},
                      Case{"StreamedBodyOverCap", "/slow-big", false, 200, nullptr,
                           "larger than 100000"},
                      Case{"RedirectFollowed", "/to-ok", true, 200, "hello", ""},
                      Case{"RedirectToFileRefused", "/to-file", false, 302, nullptr, "rotocol"},
                      Case{"EndlessRedirects", "/loop", false, 302, nullptr, "edirect"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// Counts requests at the server, which shows that the sixth 302 is not followed; the client's
// error alone would not tell how many were sent.
TEST_F(HttpClientTest, EndlessRedirectsStopAfterFive) {
    HttpClient client(quickLimits());
    ASSERT_TRUE(fetch(client, myServer.url("/loop")).has_value());
    EXPECT_EQ(myServer.receivedCount("/loop"), 6);  // the first request and five redirects
}

TEST_F(HttpClientTest, SchemesOtherThanHttpAreRefusedOutright) {
    HttpClient client(quickLimits());
    std::optional<HttpResponse> response = fetch(client, "file:///etc/passwd");
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->succeeded);
    EXPECT_TRUE(response->body.empty());
    // No HTTP exchange took place, so there is no status to report.
    EXPECT_EQ(response->responseCode, 0);
}

TEST_F(HttpClientTest, PostSendsHeadersAndBody) {
    HttpClient client(quickLimits());
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = myServer.url("/echo");
    request.headers = {"X-Test: seen"};
    // The explicit length keeps the zero byte, where a plain C string would end: 9 characters, the
    // zero and "x" make 11. The echo adds "seen|", 5 more, hence the 16 below.
    request.body = std::string("pn=a&pv=1\0x", 11);
    request.tag = "POST";
    std::optional<HttpResponse> response = send(client, std::move(request), 10.0);
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->succeeded) << response->errorText;
    EXPECT_EQ(response->tag, "POST");
    EXPECT_EQ(response->body, std::string("seen|pn=a&pv=1\0x", 16));
}

TEST_F(HttpClientTest, ResponsesWaitForTheMainThreadToDispatch) {
    HttpClient client(quickLimits());
    bool called = false;
    HttpRequest request;
    request.url = myServer.url("/ok");
    request.callback = [&](const HttpResponse&) { called = true; };
    client.send(std::move(request));
    // Gives the reply time to arrive. It still counts as pending afterwards, because a request
    // leaves the count only once its callback has been dispatched.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(called) << "callbacks run only inside dispatchResponses";
    EXPECT_EQ(client.pendingCount(), 1u);
    client.dispatchResponses();
    EXPECT_TRUE(called);
}

// Both requests share one client. fetch() dispatches for the whole client, so the hung request's
// callback could run there too; that it has not run shows the quick answer did not wait for the
// one-second timeout.
TEST_F(HttpClientTest, SilentServerFailsWithinTheTimeoutWithoutHoldingUpOthers) {
    HttpLimits limits = quickLimits();
    limits.totalTimeoutSeconds = 1;
    HttpClient client(limits);
    std::optional<HttpResponse> hung;
    HttpRequest request;
    request.url = myServer.url("/hang");
    request.tag = "HANG";
    request.callback = [&](const HttpResponse& response) { hung = response; };
    auto start = std::chrono::steady_clock::now();
    client.send(std::move(request));

    // A second request sent meanwhile is answered first: the hang blocks nothing.
    std::optional<HttpResponse> quick = fetch(client, myServer.url("/ok"));
    ASSERT_TRUE(quick.has_value());
    EXPECT_TRUE(quick->succeeded);
    EXPECT_FALSE(hung.has_value());

    // The 10 s bound only keeps a broken timeout from looping forever; the real limit is the 5 s
    // checked below.
    while (!hung && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        client.dispatchResponses();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(hung.has_value());
    EXPECT_FALSE(hung->succeeded);
    EXPECT_EQ(hung->tag, "HANG");
    EXPECT_NE(hung->errorText.find("timed out"), std::string::npos) << hung->errorText;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(engine::Log::recentContains("request HANG failed"));
}

// The route sends 50 bytes at 10 a second, about 5 s in all. The total timeout is raised to 30 s
// so it cannot be what ends the transfer, and finishing in under 4 s shows the client did not just
// wait for the end.
TEST_F(HttpClientTest, TransferSlowerThanTheFloorIsCutOff) {
    HttpLimits limits = quickLimits();
    limits.totalTimeoutSeconds = 30;
    limits.lowSpeedBytesPerSecond = 100;  // the server sends 10 bytes a second
    limits.lowSpeedSeconds = 1;
    HttpClient client(limits);
    auto start = std::chrono::steady_clock::now();
    std::optional<HttpResponse> response = fetch(client, myServer.url("/trickle"));
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->succeeded);
    EXPECT_TRUE(response->body.empty()) << "a cut-off body is not handed on";
    EXPECT_NE(response->errorText.find("too slow"), std::string::npos) << response->errorText;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST_F(HttpClientTest, DestroyingTheClientMidRequestAbandonsItSilently) {
    bool called = false;
    // Held by pointer so that the test can destroy it at a chosen moment and time that.
    auto client = std::make_unique<HttpClient>(quickLimits());
    HttpRequest request;
    request.url = myServer.url("/hang");
    request.callback = [&](const HttpResponse&) { called = true; };
    client->send(std::move(request));
    // Waits until the server has the request, so the client is destroyed during a transfer and not
    // before it starts.
    while (myServer.receivedCount("/hang") == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    auto start = std::chrono::steady_clock::now();
    client.reset();
    // The transfer's own timeout is 2 s, so ending within 1 s means it was aborted, not waited
    // for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
        << "destruction must not wait for the transfer's timeout";
    EXPECT_FALSE(called);
}
