/*
 * Runs an HTTP server on a background thread so that tests can exercise real requests. The handler
 * records a request and looks up its configured answer on a server thread, while the test
 * configures answers and reads the records from its own; one mutex guards both containers.
 * Responses reach the client's callbacks only when dispatched, so a test waits with pumpHttpUntil
 * instead of simply sleeping.
 */
#include "LocalHttpServer.h"

#include <httplib.h>

#include "engine/services/HttpClient.h"

LocalHttpServer::LocalHttpServer() : myServer(std::make_unique<httplib::Server>()) {
    auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        // This answer stands when no answer was configured for the path.
        Answer answer{404, "not found", std::chrono::milliseconds(0)};
        {
            // The lock ends with this block, before the delay, so a slow answer does not hold up
            // other requests or the test's own calls.
            std::lock_guard<std::mutex> lock(myMutex);
            Received received{request.method, request.path, request.body, {}};
            for (const auto& [name, value] : request.headers) {
                // Headers can repeat a name; the map then keeps the last value.
                received.headers[name] = value;
            }
            myReceived.push_back(received);
            const auto found = myAnswers.find(request.path);
            if (found != myAnswers.end()) {
                answer = found->second;
            }
        }
        if (answer.delay.count() > 0) {
            std::this_thread::sleep_for(answer.delay);
        }
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    };
    myServer->Get(".*", handle);
    myServer->Post(".*", handle);
    // The system picks a free port, and it must be known before the thread starts listening.
    myPort = myServer->bind_to_any_port("127.0.0.1");
    myThread = std::thread([this] { myServer->listen_after_bind(); });
    // Returning earlier would let a test send requests, or the destructor call stop, before the
    // server is running.
    while (!myServer->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LocalHttpServer::~LocalHttpServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    myServer->stop();
    if (myThread.joinable()) {
        myThread.join();
    }
}

void LocalHttpServer::answer(const std::string& path, const Answer& answer) {
    std::lock_guard<std::mutex> lock(myMutex);
    myAnswers[path] = answer;
}

std::string LocalHttpServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(myPort);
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
    // One last delivery and check after the deadline, so `done` is asked at least once even when
    // `seconds` is zero.
    engine::HttpClient::getInstance().dispatchResponses();
    return done();
}
