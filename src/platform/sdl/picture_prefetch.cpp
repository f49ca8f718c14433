#include "platform/sdl/picture_prefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine::sdl {

namespace {

// One picture decoding on its own SDL thread (an SDL thread, so that what
// SDL keeps per thread, such as its error text, is freed when it ends).
struct Job {
    std::string path;
    SDL_Surface* picture = nullptr;
    SDL_Thread* thread = nullptr;

    static int run(void* data) {
        auto* job = static_cast<Job*>(data);
        job->picture = IMG_Load(job->path.c_str());
        return 0;
    }
    // Waits for the decoding; the caller owns the picture.
    SDL_Surface* finish() {
        if (thread) SDL_WaitThread(thread, nullptr);
        thread = nullptr;
        return picture;
    }
};

struct Pending {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Job>> jobs;
};

Pending& pending() {
    static auto* state = new Pending();
    return *state;
}

}  // namespace

void PicturePrefetch::start(const std::string& fullPath) {
    if (fullPath.empty()) return;
    // The decoders are set up here, once, rather than lazily on the worker.
    IMG_Init(IMG_INIT_PNG);
    Pending& state = pending();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.jobs.count(fullPath) != 0) return;
    auto job = std::make_unique<Job>();
    job->path = fullPath;
    job->thread = SDL_CreateThread(&Job::run, "picture", job.get());
    // Without a thread the picture is simply read when its texture is made.
    if (job->thread) state.jobs.emplace(fullPath, std::move(job));
}

SDL_Surface* PicturePrefetch::take(const std::string& fullPath) {
    std::unique_ptr<Job> job;
    {
        Pending& state = pending();
        std::lock_guard<std::mutex> lock(state.mutex);
        auto found = state.jobs.find(fullPath);
        if (found == state.jobs.end()) return nullptr;
        job = std::move(found->second);
        state.jobs.erase(found);
    }
    return job->finish();
}

SDL_Surface* PicturePrefetch::takeOrLoad(const std::string& fullPath) {
    if (SDL_Surface* ready = take(fullPath)) return ready;
    return IMG_Load(fullPath.c_str());
}

void PicturePrefetch::discardAll() {
    std::map<std::string, std::unique_ptr<Job>> left;
    {
        Pending& state = pending();
        std::lock_guard<std::mutex> lock(state.mutex);
        left.swap(state.jobs);
    }
    for (auto& [path, job] : left) {
        if (SDL_Surface* picture = job->finish()) SDL_FreeSurface(picture);
    }
}

}  // namespace engine::sdl
