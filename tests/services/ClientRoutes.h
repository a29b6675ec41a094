#pragma once
// The routes the HTTP client's tests fetch, on the tests' local server:
//   /ok            200 "hello"
//   /missing       404 "not here"
//   /big           200 with a body of `kBigBytes`
//   /slow-big      200, the same body in small chunks
//   /hang          accepts and never answers (until the server stops)
//   /trickle       200, one byte every 100 ms for 5 s
//   /to-file       302 to file:///etc/passwd
//   /to-ok         302 to /ok
//   /loop          302 to itself, forever
//   /echo (POST)   200, the body, prefixed by the X-Test header's value and "|"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "support/LocalHttpServer.h"

constexpr size_t kBigBytes = 300000;

inline void addClientRoutes(LocalHttpServer& server) {
    using Stopping = const std::atomic<bool>&;
    server.answer("/ok", {200, "hello", {}});
    server.answer("/missing", {404, "not here", {}});
    server.answer("/big", {200, std::string(kBigBytes, 'b'), {}});
    server.route("GET", "/slow-big", [](const httplib::Request&, httplib::Response& res, Stopping) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [](size_t offset, httplib::DataSink& sink) {
                                             if (offset >= kBigBytes) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::string chunk(10000, 'c');
                                             return sink.write(chunk.data(), chunk.size());
                                         });
    });
    server.route("GET", "/hang",
                 [](const httplib::Request&, httplib::Response& res, Stopping stopping) {
                     while (!stopping) {
                         std::this_thread::sleep_for(std::chrono::milliseconds(5));
                     }
                     res.set_content("late", "text/plain");
                 });
    server.route("GET", "/trickle",
                 [](const httplib::Request&, httplib::Response& res, Stopping stopping) {
                     res.set_chunked_content_provider(
                         "text/plain", [&stopping](size_t offset, httplib::DataSink& sink) {
                             if (offset >= 50 || stopping) {
                                 sink.done();
                                 return true;
                             }
                             std::this_thread::sleep_for(std::chrono::milliseconds(100));
                             return sink.write("t", 1);
                         });
                 });
    server.route("GET", "/to-file", [](const httplib::Request&, httplib::Response& res, Stopping) {
        res.set_redirect("file:///etc/passwd");
    });
    server.route("GET", "/to-ok", [](const httplib::Request&, httplib::Response& res, Stopping) {
        res.set_redirect("/ok");
    });
    server.route("GET", "/loop", [](const httplib::Request&, httplib::Response& res, Stopping) {
        res.set_redirect("/loop");
    });
    server.route("POST", "/echo",
                 [](const httplib::Request& req, httplib::Response& res, Stopping) {
                     res.set_content(req.get_header_value("X-Test") + "|" + req.body, "text/plain");
                 });
}
