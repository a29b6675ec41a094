/*
 * Serves canned replies over loopback and records each GET or POST it gets, so a test can set up
 * answers first and inspect the traffic later. Both constructors end in start(), which hands GET
 * and POST to one catch-all handler; the reply is then chosen from this object's own tables, not
 * by httplib's routing. Test code and server threads share those tables and the record under
 * myMutex, while waiting handlers poll the atomic myStopping. The free function at the end works
 * the client side, dispatching responses on the calling thread.
 */
#include "support/LocalHttpServer.h"

#include <httplib.h>

#include "engine/services/HttpClient.h"

namespace {

bool matches(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '*') {
        return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    }
    return path == pattern;
}

}  // namespace

LocalHttpServer::LocalHttpServer() : myServer(std::make_unique<httplib::Server>()) {
    start();
}

LocalHttpServer::LocalHttpServer(const std::string& certificateFile, const std::string& keyFile)
    : myServer(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())),
      myTls(true) {
    start();
}

void LocalHttpServer::start() {
    // Leaving early keeps myPort at 0, which isValid() reports as false, and starts no thread.
    if (!myServer->is_valid()) {
        return;
    }
    auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        this->handle(request, response);
    };
    myServer->Get(".*", handle);
    myServer->Post(".*", handle);
    myServer->set_keep_alive_max_count(1);
    // Binding here, before the thread starts, means the port is known when the constructor
    // returns.
    myPort = myServer->bind_to_any_port("127.0.0.1");
    if (myPort <= 0) {
        myPort = 0;
        return;
    }
    myThread = std::thread([this] { myServer->listen_after_bind(); });
    while (!myServer->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LocalHttpServer::~LocalHttpServer() {
    // Set before the join, which waits for handlers still running; a delayed answer sees the flag
    // and ends early.
    myStopping = true;
    myServer->stop();
    if (myThread.joinable()) {
        myThread.join();
    }
}

void LocalHttpServer::handle(const httplib::Request& request, httplib::Response& response) {
    Answer answer{404, "not found", std::chrono::milliseconds(0)};
    Handler handler;
    {
        // The lock covers only recording and choosing. The answer or handler is copied out, so a
        // slow one holds up no other request and may itself call the locking methods.
        std::lock_guard<std::mutex> lock(myMutex);
        Received received{request.method, request.path, request.body, {}};
        for (const auto& [name, value] : request.headers) {
            // A header sent twice keeps only the value met last.
            received.headers[name] = value;
        }
        myReceived.push_back(received);
        const auto found = myAnswers.find(request.path);
        if (found != myAnswers.end()) {
            answer = found->second;
        } else {
            // Fixed answers win over routes, and among routes the first added that matches wins.
            for (const Route& route : myRoutes) {
                if (route.method == request.method && matches(route.pattern, request.path)) {
                    handler = route.handler;
                    break;
                }
            }
        }
    }
    if (handler) {
        handler(request, response, myStopping);
        return;
    }
    sleepUnless(myStopping, answer.delay);
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
}

void LocalHttpServer::answer(const std::string& path, const Answer& answer) {
    std::lock_guard<std::mutex> lock(myMutex);
    myAnswers[path] = answer;
}

void LocalHttpServer::route(const std::string& method, const std::string& pattern,
                            Handler handler) {
    std::lock_guard<std::mutex> lock(myMutex);
    myRoutes.push_back(Route{method, pattern, std::move(handler)});
}

std::string LocalHttpServer::baseUrl() const {
    return std::string(myTls ? "https" : "http") + "://127.0.0.1:" + std::to_string(myPort);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return baseUrl() + path;
}

std::vector<LocalHttpServer::Received> LocalHttpServer::received() const {
    std::lock_guard<std::mutex> lock(myMutex);
    return myReceived;
}

size_t LocalHttpServer::receivedCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(myMutex);
    size_t count = 0;
    for (const Received& r : myReceived) {
        count += r.path == path ? 1 : 0;
    }
    return count;
}

void LocalHttpServer::sleepUnless(const std::atomic<bool>& stopping,
                                  std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!stopping && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool pumpHttpUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    while (std::chrono::steady_clock::now() < deadline) {
        engine::HttpClient::getInstance().dispatchResponses();
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last round catches a response that came during the final sleep; with `seconds` at 0 it
    // is the only round.
    engine::HttpClient::getInstance().dispatchResponses();
    return done();
}
