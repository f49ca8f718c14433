#include "platform/sdl/picture_prefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <future>
#include <map>
#include <mutex>

namespace engine::sdl {

namespace {

struct Pending {
    std::mutex mutex;
    std::map<std::string, std::future<SDL_Surface*>> pictures;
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
    if (state.pictures.count(fullPath) != 0) return;
    state.pictures.emplace(fullPath, std::async(std::launch::async,
                                                [fullPath] { return IMG_Load(fullPath.c_str()); }));
}

SDL_Surface* PicturePrefetch::take(const std::string& fullPath) {
    std::future<SDL_Surface*> picture;
    {
        Pending& state = pending();
        std::lock_guard<std::mutex> lock(state.mutex);
        auto found = state.pictures.find(fullPath);
        if (found == state.pictures.end()) return nullptr;
        picture = std::move(found->second);
        state.pictures.erase(found);
    }
    return picture.get();
}

void PicturePrefetch::discardAll() {
    std::map<std::string, std::future<SDL_Surface*>> left;
    {
        Pending& state = pending();
        std::lock_guard<std::mutex> lock(state.mutex);
        left.swap(state.pictures);
    }
    for (auto& [path, picture] : left) {
        if (SDL_Surface* surface = picture.get()) SDL_FreeSurface(surface);
    }
}

}  // namespace engine::sdl
