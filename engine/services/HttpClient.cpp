/*
 * Runs HTTP transfers on a worker thread and hands the answers to the thread that dispatches. send
 * queues a request and wakes the worker, which turns it into a Transfer, drives it through the
 * curl multi handle and puts the result in the finished deque; dispatchResponses empties that and
 * runs the callbacks. One mutex guards both deques, the limits, the pending count and the stop
 * flag, while Transfers belong to the worker thread alone and need no lock.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {
namespace {

// curl's global set-up must come before other curl calls, so clients built on several threads
// share this one call.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer in flight, owned by the worker thread.
struct Transfer {
    HttpRequest request;
    HttpLimits limits;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool overCap = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still points at the header list, which curl does not
    // copy. This also fits a Transfer whose configure failed early: the handle is tested, and curl
    // accepts a null list.
    ~Transfer() {
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

size_t receiveBody(char* data, size_t size, size_t count, void* user) {
    Transfer* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before the append, so body never exceeds the cap. With a cap of 8388608 and 8388600
    // bytes held, a chunk of 8 fits and one of 9 aborts. Answers that declare no length are caught
    // here, as CURLOPT_MAXFILESIZE_LARGE cannot refuse them up front.
    if (transfer->body.size() + bytes > transfer->limits.maxBodyBytes) {
        transfer->overCap = true;
        return 0;  // anything short of `bytes` makes curl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// curl keeps raw pointers to the Transfer, its error buffer and its header list, so the Transfer
// must stay at one address until its handle is cleaned up.
bool configure(Transfer& transfer) {
    CURL* easy = curl_easy_init();
    if (!easy)
        return false;
    transfer.easy = easy;
    const HttpLimits& limits = transfer.limits;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, limits.totalTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    for (const std::string& header : transfer.request.headers) {
        transfer.headers = curl_slist_append(transfer.headers, header.c_str());
    }
    if (transfer.headers)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (transfer.request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size has to be set before CURLOPT_COPYPOSTFIELDS, which copies that many bytes;
        // without it curl would use strlen and cut the body at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, transfer.request.body.c_str());
    }
    return true;
}

HttpResponse finish(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    response.tag = transfer.request.tag;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
    // overCap is tested as well as the result, since curl reports a refused chunk as a plain write
    // error.
    if (transfer.overCap || result == CURLE_FILESIZE_EXCEEDED) {
        response.errorText =
            "response body larger than " + std::to_string(transfer.limits.maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.errorText =
            transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(result);
    } else if (response.responseCode < 200 || response.responseCode > 299) {
        response.errorText = "HTTP status " + std::to_string(response.responseCode);
    } else {
        response.succeeded = true;
    }
    // A cut-off body is not handed on: callers must not mistake half a file for a whole one.
    if (response.succeeded || (result == CURLE_OK && !transfer.overCap)) {
        // A complete answer with a status such as 404 counts as failed yet keeps its body, so the
        // callback can read what the server said.
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace

struct HttpClient::Worker {
    struct Finished {
        HttpResponse response;
        std::function<void(const HttpResponse&)> callback;
    };

    mutable std::mutex mutex;
    HttpLimits limits;
    std::deque<HttpRequest> queued;
    std::deque<Finished> finished;
    size_t pending = 0;
    bool stopping = false;
    CURLM* multi = nullptr;
    std::thread thread;

    explicit Worker(const HttpLimits& initialLimits) : limits(initialLimits) {
        initCurlOnce();
        // The multi handle must exist before the thread starts, because run uses it at once and
        // without the lock.
        multi = curl_multi_init();
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        // Interrupts curl_multi_poll, which could otherwise sleep for up to a second. The join
        // precedes the cleanup because run still removes its handles from multi.
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void run() {
        std::deque<std::unique_ptr<Transfer>> active;
        for (;;) {
            std::deque<HttpRequest> incoming;
            HttpLimits currentLimits;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stopping)
                    break;
                incoming.swap(queued);
                currentLimits = limits;
            }
            for (HttpRequest& request : incoming) start(std::move(request), currentLimits, active);

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                Transfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                // The result and the Transfer are read before the handle is removed, because
                // removal invalidates the message.
                CURLcode result = message->data.result;
                curl_multi_remove_handle(multi, message->easy_handle);
                deliver(finish(*transfer, result), std::move(transfer->request.callback));
                for (auto it = active.begin(); it != active.end(); ++it) {
                    if (it->get() == transfer) {
                        active.erase(it);
                        break;
                    }
                }
            }
            // Sleeps until a socket is ready, a curl timer is due, a wakeup comes or 1000 ms pass.
            // A wakeup sent just before this call still ends it, so a request queued after the
            // swap above is not left waiting.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Easy handles must leave multi before active goes out of scope and cleans them up. Their
        // callbacks are dropped unrun.
        for (std::unique_ptr<Transfer>& transfer : active) {
            curl_multi_remove_handle(multi, transfer->easy);
        }
    }

    void start(HttpRequest request, const HttpLimits& currentLimits,
               std::deque<std::unique_ptr<Transfer>>& active) {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->limits = currentLimits;
        // A request that cannot start still goes through the finished deque, so its callback runs
        // and the pending count comes down.
        if (!configure(*transfer) || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
            HttpResponse response;
            response.tag = transfer->request.tag;
            response.errorText = "cannot start the request";
            deliver(std::move(response), std::move(transfer->request.callback));
            return;
        }
        active.push_back(std::move(transfer));
    }

    void deliver(HttpResponse response, std::function<void(const HttpResponse&)> callback) {
        std::lock_guard<std::mutex> lock(mutex);
        finished.push_back({std::move(response), std::move(callback)});
    }
};

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    static const int hook = Director::getInstance().addFrameHook(
        FramePhase::BeginFrame, [] { HttpClient::getInstance().dispatchResponses(); });
    (void)hook;
    return instance;
}

HttpClient::HttpClient(const HttpLimits& limits) : myWorker(std::make_unique<Worker>(limits)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    {
        std::lock_guard<std::mutex> lock(myWorker->mutex);
        myWorker->queued.push_back(std::move(request));
        ++myWorker->pending;
    }
    curl_multi_wakeup(myWorker->multi);
}

void HttpClient::dispatchResponses() {
    std::deque<Worker::Finished> ready;
    {
        std::lock_guard<std::mutex> lock(myWorker->mutex);
        ready.swap(myWorker->finished);
        myWorker->pending -= ready.size();
    }
    // The lock is released by now: the mutex is not recursive, so a callback that calls send or
    // pendingCount would otherwise deadlock. Responses that arrive meanwhile wait for the next
    // call.
    for (Worker::Finished& item : ready) {
        if (!item.response.succeeded) {
            Log::info("HttpClient: request %s failed: %s", item.response.tag.c_str(),
                      item.response.errorText.c_str());
        }
        if (item.callback)
            item.callback(item.response);
    }
}

size_t HttpClient::pendingCount() const {
    std::lock_guard<std::mutex> lock(myWorker->mutex);
    return myWorker->pending;
}

void HttpClient::setLimits(const HttpLimits& limits) {
    std::lock_guard<std::mutex> lock(myWorker->mutex);
    // The worker copies the limits into each Transfer at its start, so running transfers keep the
    // values they began with.
    myWorker->limits = limits;
}

HttpLimits HttpClient::getLimits() const {
    std::lock_guard<std::mutex> lock(myWorker->mutex);
    return myWorker->limits;
}

}  // namespace engine
