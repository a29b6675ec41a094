#pragma once
// A real HTTP server on 127.0.0.1 with a few fixed routes, run on its own thread for a test.
//   /ok            200 "hello"
//   /missing       404
//   /big           200 with a body of `bigBytes`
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

class LocalHttpServer {
public:
    static constexpr size_t bigBytes = 300000;

    LocalHttpServer() {
        myServer.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        myServer.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        myServer.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(bigBytes, 'b'), "application/octet-stream");
        });
        myServer.Get("/slow-big", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= bigBytes) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 std::string chunk(10000, 'c');
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        myServer.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            ++myHanging;
            while (!myStopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
        myServer.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "text/plain", [this](size_t offset, httplib::DataSink& sink) {
                    if (offset >= 50 || myStopping) {
                        sink.done();
                        return true;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    return sink.write("t", 1);
                });
        });
        myServer.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        myServer.Get("/to-ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/ok");
        });
        myServer.Get("/loop", [this](const httplib::Request&, httplib::Response& res) {
            ++myLoopHits;
            res.set_redirect("/loop");
        });
        myServer.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Test") + "|" + req.body, "text/plain");
        });
        // One request per connection, so that no client's idle connection delays stop().
        myServer.set_keep_alive_max_count(1);
        myPort = myServer.bind_to_any_port("127.0.0.1");
        myThread = std::thread([this] { myServer.listen_after_bind(); });
        while (!myServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        myStopping = true;
        myServer.stop();
        myThread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(myPort) + path;
    }
    int hangingRequests() const { return myHanging; }
    int loopHits() const { return myLoopHits; }

private:
    httplib::Server myServer;
    int myPort = 0;
    std::thread myThread;
    std::atomic<bool> myStopping{false};
    std::atomic<int> myHanging{0};
    std::atomic<int> myLoopHits{0};
};
