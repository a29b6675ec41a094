#pragma once
// A real HTTP server on 127.0.0.1 for the login and download tests: it answers each path with
// a configured status, body and delay, and records every request it received.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    LocalHttpServer();
    ~LocalHttpServer();

    void answer(const std::string& path, const Answer& answer);
    std::string baseUrl() const;
    std::vector<Received> received() const;
    size_t receivedCount(const std::string& path) const;

private:
    std::unique_ptr<httplib::Server> myServer;
    std::thread myThread;
    int myPort = 0;
    mutable std::mutex myMutex;
    std::map<std::string, Answer> myAnswers;
    std::vector<Received> myReceived;
};

// Delivers finished HTTP responses (as a frame would) until `done` or `seconds` have passed.
bool pumpHttpUntil(const std::function<bool()>& done, double seconds = 10.0);
