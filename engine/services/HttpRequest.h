#pragma once
// One HTTP request and its answer, as plain data.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    bool succeeded = false;  // the transfer completed and the status is 2xx
    long responseCode = 0;   // HTTP status; 0 when no answer arrived
    std::string body;
    std::string errorText;  // why it failed ("" on success)
    std::string tag;        // the request's tag
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers;  // each "Name: value"
    std::string body;                  // sent with POST
    std::string tag;
    // Runs on the main thread, inside HttpClient::dispatchResponses().
    std::function<void(const HttpResponse&)> callback;
};

// Limits every request of a client is held to. Seconds of wall time; bytes of body.
struct HttpLimits {
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 30;
    // A transfer slower than this many bytes per second for `lowSpeedSeconds` is cut off.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 15;
    size_t maxBodyBytes = 8u * 1024u * 1024u;
    long maxRedirects = 5;
};

}  // namespace engine
