#pragma once
// Decoding image files off the main thread. A texture made from a file whose size can be read
// from its header (PNG) is created at once with that size and its pixels queued here; one
// worker thread decodes the queue in order while the main thread goes on (launch, the
// splash, building screens). Whoever needs the pixels first takes them: a decode already
// done is handed over, one in progress is waited for, one not started yet is done at once on
// the taking thread. So a texture that is drawn never waits for more than its own decode, and
// the textures nothing draws cost no main-thread time at all.

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class ImageDecoder {
public:
    class Job;

    // Width and height from a PNG file's header; false when the file is not a readable PNG.
    static bool readPngSize(const std::string& fullPath, int& width, int& height);
    // Queues the decode of `fullPath` (ARGB8888).
    static std::shared_ptr<Job> enqueue(const std::string& fullPath);
    // The decoded surface (owned by the caller from now on), or nullptr when the file could
    // not be decoded. Call once per job.
    static SDL_Surface* take(const std::shared_ptr<Job>& job);
    // Drops a job whose pixels nobody will take (waits for a decode in progress).
    static void cancel(const std::shared_ptr<Job>& job);
    // Decodes `fullPath` on this thread (ARGB8888), or nullptr.
    static SDL_Surface* decode(const std::string& fullPath);
};

}  // namespace engine
