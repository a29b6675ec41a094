#pragma once
// Asynchronous HTTP GET and POST. Requests run on one worker thread (libcurl's multi interface,
// so a hanging request does not hold up the others); finished responses wait until the main
// thread calls dispatchResponses(), which the process-wide client does from the director's
// BeginFrame hook, so callbacks run on the main thread during a frame.
//
// Every request is limited (connect and total timeouts, a low-speed cut-off, a body-size cap
// counted while receiving, at most 5 redirects) and may only use http and https, also when
// redirected; TLS certificates are verified. Failures arrive as failed responses.
//
// Destroying a client stops the worker at once: running transfers are abandoned and no
// callback of this client runs afterwards.

#include <memory>

#include "engine/services/HttpRequest.h"

namespace engine {

class HttpClient {
public:
    // The process-wide client; created on first use and hooked into the director's frames.
    static HttpClient& getInstance();

    explicit HttpClient(const HttpLimits& limits = HttpLimits());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request and returns at once (any thread may call it; callbacks still run on
    // the thread that dispatches).
    void send(HttpRequest request);
    // Runs the callbacks of every response that has arrived since the last call. Never waits.
    void dispatchResponses();
    // Requests sent whose callbacks have not run yet.
    size_t pendingCount() const;

    void setLimits(const HttpLimits& limits);  // applies to requests sent afterwards
    HttpLimits getLimits() const;

    struct Worker;

private:
    std::unique_ptr<Worker> myWorker;
};

}  // namespace engine
