// Frame ticks while an HTTP request hangs: the director's frame (with the HTTP client's
// delivery hook) must cost the same whether or not a request is stuck on the network. The
// baseline is the same frame with no request in flight, measured in the same run.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "RatioReporter.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/services/HttpClient.h"

namespace {

// A listening socket that never accepts: the kernel completes the connection, and the request
// then waits forever for an answer, as with a server that hangs.
class SilentServer {
public:
    SilentServer() {
        myFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(myFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(myFd, 16);
        socklen_t length = sizeof address;
        ::getsockname(myFd, reinterpret_cast<sockaddr*>(&address), &length);
        myPort = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(myFd); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(myPort) + "/login"; }

private:
    int myFd = -1;
    int myPort = 0;
};

void tickFrames(benchmark::State& state) {
    engine::Director& director = engine::Director::getInstance();
    for (auto _ : state) director.tick(1.0f / 60.0f);
}

void idleFrame(benchmark::State& state) {
    engine::HttpClient::getInstance();  // its delivery hook runs in every frame
    tickFrames(state);
}

void frameWhileRequestHangs(benchmark::State& state) {
    static SilentServer server;
    static bool sent = false;  // the function runs several times; the requests go out once
    engine::HttpClient& client = engine::HttpClient::getInstance();
    for (int i = 0; i < 4 && !sent; ++i) {
        engine::HttpRequest request;
        request.method = engine::HttpRequest::Method::Post;
        request.url = server.url();
        request.body = "pn=bench";
        request.tag = "HANG";
        client.send(std::move(request));
    }
    sent = true;
    tickFrames(state);
    state.counters["requests_in_flight"] = static_cast<double>(client.pendingCount());
}

BENCHMARK(idleFrame)->Name("FrameWithNoRequest")->Unit(benchmark::kNanosecond);
BENCHMARK(frameWhileRequestHangs)->Name("FrameWhile4RequestsHang")->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("frames keep ticking at the baseline cost while requests hang");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The process-wide client stops its worker on exit, abandoning the hung requests.
    return 0;
}
