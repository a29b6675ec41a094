#pragma once
// The one real HTTP server of the tests: it listens on 127.0.0.1 (a free port), runs on its
// own threads for as long as the object lives, and records every request it receives.
//   - `answer(path, {status, body, delay})` gives a path a fixed answer, for GET and POST;
//   - `route(method, pattern, handler)` gives a path (or, with a pattern ending in "*", every
//     path starting with what comes before it) an answer of its own: one that streams,
//     redirects, echoes, waits or is hostile;
//   - any other path is answered 404 "not found".
// A handler that waits or streams must watch `stopping` and end once it turns true, so that
// the server (and the test) stops at once; fixed answers' delays do so by themselves.
// Each connection carries one request, so no client's idle connection holds up the stop.
// Made with a certificate and its key, the server speaks HTTPS instead.
// Routes may be added while the server runs; a request sees the routes added before it.

#include <atomic>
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
struct Request;
struct Response;
}  // namespace httplib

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
    using Handler = std::function<void(const httplib::Request&, httplib::Response&,
                                       const std::atomic<bool>& stopping)>;

    LocalHttpServer();
    // HTTPS with the certificate and key in these PEM files; see `isValid()`.
    LocalHttpServer(const std::string& certificateFile, const std::string& keyFile);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Whether the server listens (false when its certificate or key could not be read).
    bool isValid() const { return myPort > 0; }

    void answer(const std::string& path, const Answer& answer);
    // `method` is "GET" or "POST"; `pattern` is the whole path, or a prefix followed by "*".
    // (No regular expressions: GCC's <regex> warns of itself under the sanitizers.)
    void route(const std::string& method, const std::string& pattern, Handler handler);

    // "http://127.0.0.1:<port>" ("https://" with a certificate), and the same with `path`.
    std::string baseUrl() const;
    std::string url(const std::string& path) const;
    int port() const { return myPort; }
    std::vector<Received> received() const;
    size_t receivedCount(const std::string& path) const;

    // Sleeps `duration`, or less once the server is stopping (for handlers that wait).
    static void sleepUnless(const std::atomic<bool>& stopping, std::chrono::milliseconds duration);

private:
    struct Route {
        std::string method;
        std::string pattern;
        Handler handler;
    };
    void start();
    void handle(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> myServer;
    bool myTls = false;
    std::thread myThread;
    int myPort = 0;
    std::atomic<bool> myStopping{false};
    mutable std::mutex myMutex;
    std::map<std::string, Answer> myAnswers;
    std::vector<Route> myRoutes;
    std::vector<Received> myReceived;
};

// Delivers the shared HTTP client's finished responses (as a frame would) until `done` or
// `seconds` have passed; whether `done` came true.
bool pumpHttpUntil(const std::function<bool()>& done, double seconds = 10.0);
