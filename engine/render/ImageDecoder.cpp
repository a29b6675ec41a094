#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

// Shared between the worker and the requester. State and surface are touched only under the
// worker's mutex once the job is queued; the path never changes, so it is read without it.
class ImageDecoder::Job {
public:
    enum class State { Queued, Running, Done };
    explicit Job(std::string path) : myPath(std::move(path)) {}

    std::string myPath;
    State myState = State::Queued;
    // Stays null after a failed decode, and is null again once taken or cancelled.
    SDL_Surface* mySurface = nullptr;
};

namespace {

// Decoded pixels that nobody has taken yet are held up to this many bytes; beyond it the
// queue waits (a job taken meanwhile is decoded by its taker), so building many screens at
// once does not hold every picture they might show.
constexpr size_t kPrefetchBudgetBytes = size_t{32} << 20;

size_t bytesOf(const SDL_Surface* surface) {
    return surface ? static_cast<size_t>(surface->h) * static_cast<size_t>(surface->pitch) : 0;
}

// The queue and its worker. Never destroyed: the worker sleeps on the condition when the
// queue is empty, and a process that exits mid-decode simply ends it.
class Worker {
public:
    static Worker& getInstance() {
        static Worker* worker = new Worker();
        return *worker;
    }

    std::shared_ptr<ImageDecoder::Job> enqueue(const std::string& path) {
        auto job = std::make_shared<ImageDecoder::Job>(path);
        std::lock_guard<std::mutex> lock(myMutex);
        // The thread starts with the first job, so a process that queues nothing never creates it.
        if (!myStarted) {
            myStarted = true;
            // The decoders' one-time set-up happens here, not racing on two threads.
            IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
            std::thread([this] { run(); }).detach();
        }
        myQueue.push_back(job);
        myWake.notify_one();
        return job;
    }

    SDL_Surface* take(const std::shared_ptr<ImageDecoder::Job>& job) {
        using State = ImageDecoder::Job::State;
        std::unique_lock<std::mutex> lock(myMutex);
        if (job->myState == State::Queued) {
            // Not started: decoded here and now rather than waiting for the jobs before it.
            job->myState = State::Done;
            lock.unlock();
            return ImageDecoder::decode(job->myPath);
        }
        myDone.wait(lock, [&] { return job->myState == State::Done; });
        SDL_Surface* surface = job->mySurface;
        job->mySurface = nullptr;
        release(surface);
        return surface;
    }

    void cancel(const std::shared_ptr<ImageDecoder::Job>& job) {
        using State = ImageDecoder::Job::State;
        std::unique_lock<std::mutex> lock(myMutex);
        if (job->myState == State::Queued) {
            job->myState = State::Done;
            return;
        }
        myDone.wait(lock, [&] { return job->myState == State::Done; });
        release(job->mySurface);
        SDL_FreeSurface(job->mySurface);
        job->mySurface = nullptr;
    }

private:
    Worker() = default;

    // A decoded surface leaves the queue's keeping (under the lock).
    void release(const SDL_Surface* surface) {
        myHeldBytes -= std::min(myHeldBytes, bytesOf(surface));
        myWake.notify_one();
    }

    void run() {
        using State = ImageDecoder::Job::State;
        std::unique_lock<std::mutex> lock(myMutex);
        for (;;) {
            myWake.wait(lock,
                        [&] { return !myQueue.empty() && myHeldBytes < kPrefetchBudgetBytes; });
            std::shared_ptr<ImageDecoder::Job> job = myQueue.front();
            myQueue.pop_front();
            if (job->myState != State::Queued || job.use_count() == 1) {
                continue;  // taken already, or its texture is gone
            }
            job->myState = State::Running;
            lock.unlock();
            SDL_Surface* surface = ImageDecoder::decode(job->myPath);
            lock.lock();
            job->mySurface = surface;
            job->myState = State::Done;
            myHeldBytes += bytesOf(surface);
            myDone.notify_all();
        }
    }

    std::mutex myMutex;
    std::condition_variable myWake;
    std::condition_variable myDone;
    std::deque<std::shared_ptr<ImageDecoder::Job>> myQueue;
    bool myStarted = false;
    size_t myHeldBytes = 0;  // decoded and not taken yet
};

SDL_Surface* toArgbInPlace(SDL_Surface* surface) {
    // Another order of the same four bytes (PNGs with alpha decode as RGBA bytes): the pixels
    // are reordered where they lie and handed to an ARGB8888 surface, instead of a second
    // buffer of the image's size (30 MB for a full-screen image of the larger set) for the
    // moment of the conversion.
    const Uint32 format = surface->format->format;
    if (surface->format->BytesPerPixel != 4 || SDL_ISPIXELFORMAT_INDEXED(format) ||
        SDL_ISPIXELFORMAT_FOURCC(format) || SDL_MUSTLOCK(surface) || SDL_HasColorKey(surface) ||
        (surface->flags & SDL_PREALLOC) != 0) {
        return nullptr;
    }
    SDL_Surface* converted = SDL_CreateRGBSurfaceWithFormatFrom(
        surface->pixels, surface->w, surface->h, 32, surface->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!converted || SDL_ConvertPixels(surface->w, surface->h, format, surface->pixels,
                                        surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                                        surface->pixels, surface->pitch) != 0) {
        SDL_FreeSurface(converted);
        return nullptr;
    }
    // The buffer changes owner: freed with the new surface, as it was allocated.
    converted->flags = (converted->flags & ~Uint32{SDL_PREALLOC}) |
                       (surface->flags & Uint32{SDL_SIMD_ALIGNED});
    surface->flags = (surface->flags | Uint32{SDL_PREALLOC}) & ~Uint32{SDL_SIMD_ALIGNED};
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

bool ImageDecoder::readPngSize(const std::string& fullPath, int& width, int& height) {
    // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR" (4), width, height.
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Just enough for the signature, chunk length, chunk type and both sizes: 8 + 4 + 4 + 4 + 4.
    unsigned char header[24];
    FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) {
        return false;
    }
    const size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (got != sizeof header || SDL_memcmp(header, SIGNATURE, sizeof SIGNATURE) != 0 ||
        SDL_memcmp(header + 12, "IHDR", 4) != 0) {
        return false;
    }
    // PNG stores numbers with the high byte first: 0, 0, 1, 44 gives 256 + 44 = 300.
    auto word = [&](int at) {
        return (static_cast<uint32_t>(header[at]) << 24) |
               (static_cast<uint32_t>(header[at + 1]) << 16) |
               (static_cast<uint32_t>(header[at + 2]) << 8) | static_cast<uint32_t>(header[at + 3]);
    };
    const uint32_t w = word(16);
    const uint32_t h = word(20);
    // Checked while still unsigned, so the casts to int below cannot overflow. The outputs are
    // written only on success.
    if (w == 0 || h == 0 || w > 32767 || h > 32767) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::shared_ptr<ImageDecoder::Job> ImageDecoder::enqueue(const std::string& fullPath) {
    return Worker::getInstance().enqueue(fullPath);
}

SDL_Surface* ImageDecoder::take(const std::shared_ptr<Job>& job) {
    // A null job gives a null surface, the same answer as a failed decode.
    return job ? Worker::getInstance().take(job) : nullptr;
}

void ImageDecoder::cancel(const std::shared_ptr<Job>& job) {
    if (job) {
        Worker::getInstance().cancel(job);
    }
}

SDL_Surface* ImageDecoder::decode(const std::string& fullPath) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    if (SDL_Surface* converted = toArgbInPlace(surface)) {
        return converted;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace engine
