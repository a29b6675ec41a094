/*
 * Checks what happens at the edges of a Director frame: store writes flushed inside a frame are
 * committed at its end, and the shared HTTP client hands over responses during ticks. Hooks added
 * through the fixture let a test run code inside a tick.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Director.h"
#include "engine/services/HttpClient.h"
#include "services/StoreFixture.h"
#include "support/LocalHttpServer.h"

using engine::Director;
using engine::FramePhase;

namespace {

class FrameHooksTest : public StoreFixture {
protected:
    void TearDown() override {
        // The hooks capture locals of a test body that has already returned, so they are removed
        // before the base fixture does anything more.
        for (int id : myHooks) Director::getInstance().removeFrameHook(id);
        StoreFixture::TearDown();
    }
    void addHook(FramePhase phase, std::function<void()> hook) {
        myHooks.push_back(Director::getInstance().addFrameHook(phase, std::move(hook)));
    }
    std::vector<int> myHooks;
};

}  // namespace

TEST_F(FrameHooksTest, WritesFlushedDuringAFrameAreCommittedWhenItEnds) {
    // Starts with a value, so finding it empty later proves both that the hook ran and that
    // nothing was committed yet.
    std::optional<std::string> seenInsideFrame = std::string("unset");
    bool active = false;
    addHook(FramePhase::BeginFrame, [&] {
        if (!active)
            return;
        store().setIntegerForKey("SALE", 1);
        store().flush();
        store().setIntegerForKey("MONEY", 500);
        store().flush();
        seenInsideFrame = committedValue("MONEY");
    });
    active = true;
    Director::getInstance().tick(1.0f / 60.0f);
    active = false;
    EXPECT_FALSE(seenInsideFrame.has_value()) << "flush inside a frame must wait for its end";
    EXPECT_EQ(committedValue("SALE"), "1");
    EXPECT_EQ(committedValue("MONEY"), "500");
    EXPECT_FALSE(store().hasPendingWrites());
}

TEST_F(FrameHooksTest, SharedHttpClientDeliversDuringFrames) {
    LocalHttpServer server;
    server.answer("/ok", {200, "hello", {}});
    bool delivered = false;
    bool insideFrame = false;
    addHook(FramePhase::BeginFrame, [&] { insideFrame = true; });
    addHook(FramePhase::EndFrame, [&] { insideFrame = false; });
    engine::HttpRequest request;
    request.url = server.url("/ok");
    request.callback = [&](const engine::HttpResponse& response) {
        EXPECT_TRUE(response.succeeded);
        delivered = true;
    };
    engine::HttpClient::getInstance().send(std::move(request));
    // Leaves the response time to arrive, so that a delivery made without a tick would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(delivered) << "only a frame delivers";
    // Up to 600 ticks with 5 ms pauses wait at least 3 s for a slow answer before the test fails.
    for (int frame = 0; frame < 600 && !delivered; ++frame) {
        Director::getInstance().tick(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(insideFrame);
}
