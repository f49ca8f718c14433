// The match offscreen while the computer moves: the time of each frame the
// engine draws (600 of them by default, over as many computer turns as that
// takes, the demo playing the player's side) as the game draws it, only
// where something changed; then the same picture drawn whole by the engine;
// then that whole frame replayed in plain SDL calls on the same renderer
// with the same pictures and triangles, as a program that redraws
// everything each time would, so that all three see the same load on the
// machine. At the end the frames are replayed once more with every draw as
// SDL_RenderGeometry, which shows what the renderer's blits save. Also:
// process start to the match's first frame, and the peak memory.
//
// Run from the build folder: bin/bg_match_frame_bench [WxH] [FRAMES]
// (default 1920x1080, 600 frames). The lines starting with "figure" are the
// ones scripts/measure-frames.sh gathers.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/demo_player.h"
#include "bench_scene_data.h"
#include "frame_stats.h"
#include "game_rig.h"
#include "match/game_scene.h"
#include "model/pref_data.h"
#include "platform/engine/director.h"
#include "platform/sdl/rect_blit.h"
#include "platform/services/log.h"
#include "widgets/constants.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDefaultFrames = 600;
// Virtual seconds after which the run gives up collecting frames.
constexpr double kGiveUpSeconds = 1200;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

bool isComputerMoving(const GameScene* match) {
    // No match on screen counts as the computer not moving, so such frames are left out of the
    // figures.
    if (!match) return false;
    const GAME_STATE state = match->getActiveState();
    return state == RIVAL_TURN || state == RIVAL_OPENING_MOVE;
}

// One recorded draw in SDL's own terms, worked out before the timing so
// that the replay is SDL calls alone.
struct BareDraw {
    // Borrowed from BareReplay, which destroys it; a prepared draw must not outlive the replay
    // object.
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Chooses which fields count: source, target, angle, flip and mod for a blit, vertices and
    // indices for geometry.
    bool blit = false;
    SDL_Rect source{};
    SDL_FRect target{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // White leaves the picture's colours as they are. Geometry draws keep this default because
    // their colours travel in the vertices.
    SDL_Color mod{255, 255, 255, 255};
};

struct BareFrame {
    SDL_Color clear{};
    std::vector<BareDraw> draws;
};

class BareReplay {
  public:
    // The picture list is held by reference and read again as it grows, so the recorder must
    // outlive this object. The single white pixel serves draws that have no picture, where the
    // vertex colours alone should show.
    BareReplay(SDL_Renderer* renderer, const std::vector<bench::TextureSource>& sources)
        : renderer_(renderer), sources_(sources), textures_(sources.size(), nullptr) {
        const std::uint32_t white = 0xFFFFFFFF;
        white_ = upload(1, 1, &white);
    }
    ~BareReplay() {
        for (SDL_Texture* texture : textures_) {
            if (texture) SDL_DestroyTexture(texture);
        }
        if (white_) SDL_DestroyTexture(white_);
    }
    // A copy would hold the same textures and destroy them a second time.
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;

    // `blits`: rectangles the engine's renderer would copy as blits are
    // copied so here too; otherwise every draw is SDL_RenderGeometry.
    BareFrame prepare(const bench::RecordedFrame& frame, bool blits);
    double drawFrame(const BareFrame& frame);
    int missingTextures() const { return missing_; }

  private:
    SDL_Texture* upload(int width, int height, const std::uint32_t* rgba);
    SDL_Texture* textureFor(int id);

    SDL_Renderer* renderer_;
    const std::vector<bench::TextureSource>& sources_;
    std::vector<SDL_Texture*> textures_;
    SDL_Texture* white_ = nullptr;
    int missing_ = 0;
};

// Turns bytes in r, g, b, a order into an ARGB8888 texture, the same format the pictures loaded
// from files are converted to. Returns null when the surface or the texture cannot be made; the
// caller keeps the texture.
SDL_Texture* BareReplay::upload(int width, int height, const std::uint32_t* rgba) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4,
                      SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    // The texture takes its own copy of the pixels, so the surface can go at once.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// Uploads a picture the first time a draw needs it and returns the kept texture afterwards. The id
// is the recorder's index into its picture list, and a negative one means vertex colours alone.
SDL_Texture* BareReplay::textureFor(int id) {
    if (id < 0) return white_;
    // The game may load pictures during the run, after this object was made. Growing the list must
    // come before the reference below is taken, as resizing can move the entries.
    if (static_cast<std::size_t>(id) >= textures_.size()) textures_.resize(sources_.size());
    auto& texture = textures_[static_cast<std::size_t>(id)];
    if (texture) return texture;
    const bench::TextureSource& source = sources_[static_cast<std::size_t>(id)];
    // A picture from a file is loaded again by path; one made in code has only its recorded
    // pixels, which is why main() asks the rig to keep them.
    if (!source.path.empty()) {
        if (SDL_Surface* loaded = IMG_Load(source.path.c_str())) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
            if (converted) {
                texture = SDL_CreateTextureFromSurface(renderer_, converted);
                SDL_FreeSurface(converted);
            }
        }
    } else if (!source.rgba.empty()) {
        texture = upload(source.width, source.height, source.rgba.data());
    }
    if (!texture) {
        ++missing_;
        texture = white_;
    }
    return texture;
}

// Does the untimed half of a replay: finds textures, decides between blit and geometry and
// converts the vertices, leaving drawFrame() with little but SDL calls to time.
BareFrame BareReplay::prepare(const bench::RecordedFrame& frame, bool blits) {
    BareFrame bare;
    bare.clear = SDL_Color{frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a};
    for (const bench::RecordedDraw& draw : frame.draws) {
        BareDraw out;
        out.texture = textureFor(draw.texture);
        out.blend =
            draw.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        out.clipped = draw.clipped;
        out.clip = SDL_Rect{draw.clip.x, draw.clip.y, draw.clip.width, draw.clip.height};
        // An empty clip becomes one pixel outside the target, so the draw shows nothing without
        // depending on how SDL takes an empty rectangle. The value matters only when the draw is
        // clipped.
        if (out.clip.w <= 0 || out.clip.h <= 0) out.clip = SDL_Rect{-2, -2, 1, 1};
        // Stays true only while every vertex lies within the clip, edges included. The clip then
        // cuts nothing off, and the draw may still be considered for a blit.
        bool inside = true;
        for (const auto& v : draw.vertices) {
            inside = inside && v.x >= static_cast<float>(draw.clip.x) &&
                     v.y >= static_cast<float>(draw.clip.y) &&
                     v.x <= static_cast<float>(draw.clip.x + draw.clip.width) &&
                     v.y <= static_cast<float>(draw.clip.y + draw.clip.height);
        }
        // The picture's size in pixels goes to asRectBlit() along with the vertices, whose
        // coordinates it is to match to a source rectangle in whole pixels.
        int w = 1, h = 1;
        SDL_QueryTexture(out.texture, nullptr, nullptr, &w, &h);
        const auto rect = blits && (!draw.clipped || inside)
                              ? engine::sdl::asRectBlit(
                                    draw.vertices.data(), static_cast<int>(draw.vertices.size()),
                                    draw.indices.empty() ? nullptr : draw.indices.data(),
                                    static_cast<int>(draw.indices.size()), w, h)
                              : std::nullopt;
        if (rect) {
            out.blit = true;
            out.source = SDL_Rect{rect->srcX, rect->srcY, rect->srcWidth, rect->srcHeight};
            // The rectangle comes as a centre and a size while SDL wants the top left corner:
            // centre 100 with width 40 starts at 80.
            out.target = SDL_FRect{rect->centerX - rect->width / 2,
                                   rect->centerY - rect->height / 2, rect->width, rect->height};
            out.angle = rect->angle;
            out.flip =
                static_cast<SDL_RendererFlip>((rect->flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) |
                                              (rect->flipVertical ? SDL_FLIP_VERTICAL : 0));
            out.mod = SDL_Color{rect->color.r, rect->color.g, rect->color.b, rect->color.a};
        } else {
            for (const auto& v : draw.vertices) {
                out.vertices.push_back(SDL_Vertex{
                    SDL_FPoint{v.x, v.y}, SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                    SDL_FPoint{v.u, v.v}});
            }
            out.indices = draw.indices;
        }
        bare.draws.push_back(std::move(out));
    }
    return bare;
}

double BareReplay::drawFrame(const BareFrame& frame) {
    // The clock covers the clear, every draw and the present, to compare with an engine frame that
    // ends in a present as well.
    const auto started = Clock::now();
    // The previous frame may have ended with a clip set. Clearing it makes the renderer agree with
    // the local flag, which starts as false.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
    SDL_RenderClear(renderer_);
    bool clipped = false;
    for (const BareDraw& draw : frame.draws) {
        // A clipped draw sets its own rectangle, since two in a row can differ. The clip is lifted
        // once, on the first unclipped draw after them.
        if (draw.clipped) {
            SDL_RenderSetClipRect(renderer_, &draw.clip);
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        clipped = draw.clipped;
        // Blend mode and colour belong to the texture and last beyond the draw. Several draws can
        // share one texture, so each sets all three again.
        SDL_SetTextureBlendMode(draw.texture, draw.blend);
        SDL_SetTextureColorMod(draw.texture, draw.mod.r, draw.mod.g, draw.mod.b);
        SDL_SetTextureAlphaMod(draw.texture, draw.mod.a);
        if (draw.blit) {
            // The plain copy is kept for upright, unflipped pictures. The other call turns the
            // picture about the middle of its target, because the centre passed is null.
            if (draw.angle == 0 && draw.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer_, draw.texture, &draw.source, &draw.target);
            } else {
                SDL_RenderCopyExF(renderer_, draw.texture, &draw.source, &draw.target, draw.angle,
                                  nullptr, draw.flip);
            }
        } else {
            SDL_RenderGeometry(renderer_, draw.texture, draw.vertices.data(),
                               static_cast<int>(draw.vertices.size()),
                               draw.indices.empty() ? nullptr : draw.indices.data(),
                               static_cast<int>(draw.indices.size()));
        }
    }
    SDL_RenderPresent(renderer_);
    return msSince(started);
}

bench::FrameStats replayAsGeometry(BareReplay& bare,
                                   const std::vector<bench::RecordedFrame>& frames) {
    std::vector<double> ms;
    ms.reserve(frames.size());
    for (const bench::RecordedFrame& frame : frames) {
        // The frame is prepared as the argument, before drawFrame() starts its clock, so the
        // conversion is not measured. Passing false turns every blit into geometry.
        ms.push_back(bare.drawFrame(bare.prepare(frame, false)));
    }
    return bench::statsOf(ms);
}

// The five slowest engine frames beside the bare replay of the same frame,
// with the state the match was in after it: a frame whose own drawing is
// fast spent its time on the game (the computer choosing its move).
void printWorst(const std::vector<double>& engineMs, const std::vector<GAME_STATE>& states,
                const std::vector<double>& bareMs) {
    // Sorts positions and leaves the times alone, so one index still finds the state and the bare
    // time of the same frame. The three lists must be equally long.
    std::vector<std::size_t> order(engineMs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&engineMs](std::size_t a, std::size_t b) { return engineMs[a] > engineMs[b]; });
    for (std::size_t k = 0; k < 5 && k < order.size(); ++k) {
        const std::size_t i = order[k];
        std::printf("  slow frame %3zu (state %d): engine %.2f ms, bare %.2f ms\n", i,
                    static_cast<int>(states[i]), engineMs[i], bareMs[i]);
    }
}

void printRatio(const char* what, const bench::FrameStats& engine, const bench::FrameStats& bare) {
    // Below 1 the engine was faster: 2 ms against 4 ms prints 0.500. Worst is divided by worst,
    // and the two may come from different frames.
    std::printf("ratio engine/%-15s median %.3f, worst %.3f, mean %.3f\n", what,
                engine.median / bare.median, engine.worst / bare.worst, engine.mean / bare.mean);
}

// The ratio of each frame to its own replay, summed up.
void printPairedRatio(const std::vector<double>& engineMs, const std::vector<double>& bareMs) {
    // Not the same as dividing the medians. Engine times 2, 4, 9 against bare 4, 2, 3 give ratios
    // 0.5, 2, 3 with median 2, while the medians 4 and 3 give 1.33.
    std::vector<double> ratios;
    for (std::size_t i = 0; i < engineMs.size(); ++i) ratios.push_back(engineMs[i] / bareMs[i]);
    const bench::FrameStats stats = bench::statsOf(ratios);
    std::printf("frame by frame engine/bare:  median %.3f, worst %.3f, mean %.3f\n", stats.median,
                stats.worst, stats.mean);
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so that the figure from main covers the whole set-up.
    const auto started = Clock::now();
    engine::Log::setQuiet(true);
    bench::RigOptions options;
    // Without the pixels, pictures made in code could not be uploaded again for the replay.
    options.keepPixels = true;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "usage: %s [WxH] [FRAMES]\n", argv[0]);
        return 2;
    }
    // At least one frame, which keeps the averages defined; text that is not a number reads as 0
    // and also becomes 1.
    const int wanted = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultFrames;
    auto rig = bench::GameRig::create(options);
    if (!rig || !rig->startMatch()) return 1;
    auto& director = engine::Director::getInstance();
    auto& recorder = rig->recorder();
    const auto drawing = Clock::now();
    // A step of zero draws the first frame without moving the game's time on. The start-up times
    // are read straight after it, before the demo and the replay add work of their own.
    director.mainLoop(0);
    const double firstDrawMs = msSince(drawing);
    const double firstFrameFromExec = bench::msSinceProcessStart();
    const double firstFrameFromMain = msSince(started);

    const float pause = 2 * constants::get_anim_time(model::pref_data().speed);
    app::DemoPlayer demo(pause, 0, nullptr);
    demo.start();

    // Declared after the rig and so destroyed before it, while the renderer that owns the textures
    // still exists.
    BareReplay bare(rig->display().renderer(), recorder.textures());
    std::vector<double> engineMs;
    std::vector<double> wholeMs;
    std::vector<double> bareMs;
    std::vector<GAME_STATE> engineStates;
    int computerTurns = 0;
    bool wasMoving = false;
    long long framesStepped = 0;
    long long partialFrames = 0;
    // The limit counts game time, steps times the step length, so a slow machine gets as many
    // steps as a fast one.
    while (static_cast<int>(engineMs.size()) < wanted &&
           static_cast<double>(framesStepped) * engine::Director::kFrameStep < kGiveUpSeconds) {
        // Read before the step, because the step itself may end the turn. A turn is counted only
        // when this changes from false to true, however many frames it lasts.
        const bool moving = isComputerMoving(bench::runningMatch());
        if (moving && !wasMoving) ++computerTurns;
        wasMoving = moving;
        // Both counters are noted before the step; comparing them afterwards tells whether a frame
        // was presented and whether it was drawn in parts.
        const long long presented = recorder.framesPresented();
        const long long presentedInParts = rig->renderer().partialFramesPresented();
        const auto t0 = Clock::now();
        director.mainLoop(engine::Director::kFrameStep);
        const double ms = msSince(t0);
        ++framesStepped;
        // Steps outside the computer's turn, or in which nothing was presented, still advance the
        // match but leave no entry in any list.
        if (!moving || recorder.framesPresented() == presented) continue;
        // From here to the end of the loop each list gains one entry, which keeps engine, state,
        // whole and bare times lined up by index.
        engineMs.push_back(ms);
        if (rig->renderer().partialFramesPresented() > presentedInParts) ++partialFrames;
        engineStates.push_back(bench::runningMatch()->getActiveState());
        // The same picture whole, recorded (the copy's time taken off) for
        // the plain replay.
        recorder.setRecording(true);
        // Called for its side effect: it throws away copy time gathered earlier, so the amount
        // taken off below belongs to this frame alone.
        recorder.takeCopySeconds();
        const auto t1 = Clock::now();
        director.drawScene();
        // The copy time comes in seconds and the rest is in milliseconds, hence the factor of
        // 1000.
        wholeMs.push_back(msSince(t1) - recorder.takeCopySeconds() * 1000.0);
        recorder.setRecording(false);
        // The newest recorded frame is the one just drawn. Preparing it, including first uploads
        // of its pictures, happens before the replay's clock starts.
        bareMs.push_back(bare.drawFrame(bare.prepare(recorder.frames().back(), true)));
    }
    // Read before the geometry replay, whose own buffers would otherwise count towards the peak.
    const double peakMb = bench::peakResidentMb();
    // Too few frames end the run with status 1 and before any figure line is printed, so a short
    // run yields no numbers to gather.
    if (engineMs.size() < static_cast<std::size_t>(wanted)) {
        std::printf("only %zu frames of the computer moving in %.0f s\n", engineMs.size(),
                    kGiveUpSeconds);
        return 1;
    }
    const double frames = static_cast<double>(wanted);

    std::printf("match at %dx%d offscreen, %d computer turns, %lld frames stepped\n", options.width,
                options.height, computerTurns, framesStepped);
    std::printf(
        "start to the match's first frame: %.1f ms from exec (10 ms ticks), %.1f ms "
        "from main\n",
        firstFrameFromExec, firstFrameFromMain);
    const auto& times = rig->startTimes();
    std::printf(
        "  of which: display, renderer, fonts, sound %.1f ms; layout %.1f ms; preloads "
        "%.1f ms; links and documents %.1f ms; the match's creation %.1f ms; its first "
        "frame %.1f ms\n",
        times.rigMs, times.layoutMs, times.preloadMs, times.documentsMs, times.matchMs,
        firstDrawMs);
    std::printf("peak resident memory (recorded draw lists included): %.1f MB\n", peakMb);
    std::printf("frames drawn in parts: %lld of %d (%.0f %%)\n", partialFrames, wanted,
                100.0 * static_cast<double>(partialFrames) / frames);
    long long calls = 0, vertices = 0;
    for (const auto& frame : recorder.frames()) {
        // Only whole frames were recorded, one for each measured frame, so dividing the sums by
        // the wanted count gives the average per frame.
        calls += static_cast<long long>(frame.draws.size());
        for (const auto& draw : frame.draws)
            vertices += static_cast<long long>(draw.vertices.size());
    }
    std::printf("whole draw list: %.1f calls and %.0f vertices a frame on average\n",
                static_cast<double>(calls) / frames, static_cast<double>(vertices) / frames);

    const bench::FrameStats engineStats = bench::statsOf(engineMs);
    const bench::FrameStats wholeStats = bench::statsOf(wholeMs);
    const bench::FrameStats blitStats = bench::statsOf(bareMs);
    // Runs after the match has finished, unlike the blit replay that alternates with the engine. A
    // change in the machine's load between the two affects this comparison more.
    const bench::FrameStats geometryStats = replayAsGeometry(bare, recorder.frames());
    if (bare.missingTextures() > 0)
        std::printf("warning: %d pictures could not be uploaded again\n", bare.missingTextures());

    bench::printStats("engine (as the game draws)", engineStats);
    bench::printStats("engine, whole frames", wholeStats);
    bench::printStats("bare SDL, blits + geometry", blitStats);
    bench::printStats("bare SDL, geometry only", geometryStats);
    printWorst(engineMs, engineStates, bareMs);
    printRatio("bare blits:", engineStats, blitStats);
    printPairedRatio(engineMs, bareMs);
    printRatio("bare geometry:", engineStats, geometryStats);
    // The frame figures are medians, so a few frames in which the computer thinks for long hardly
    // move them; the slowest ones are listed above.
    std::printf("figure frame_ms %.3f\n", engineStats.median);
    std::printf("figure whole_frame_ms %.3f\n", wholeStats.median);
    std::printf("figure bare_whole_frame_ms %.3f\n", blitStats.median);
    // The median of partly drawn frames over the median of whole replays. The next line compares
    // whole with whole, which leaves out the gain from drawing only the changes.
    std::printf("figure frame_vs_bare %.3f\n", engineStats.median / blitStats.median);
    std::printf("figure whole_vs_bare %.3f\n", wholeStats.median / blitStats.median);
    // A share from 0 to 1, unlike the percentage printed earlier: 450 of 600 frames give 0.750
    // here and 75 % there.
    std::printf("figure partial_share %.3f\n", static_cast<double>(partialFrames) / frames);
    std::printf("figure first_frame_ms %.1f\n", firstFrameFromExec);
    return 0;
}
