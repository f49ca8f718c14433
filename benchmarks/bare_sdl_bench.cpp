// The same frame as render_bench, drawn by plain SDL calls with no scene
// graph: the yardstick for what the engine's traversal, sorting and
// projection cost on top of SDL itself.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "bench_scene_data.h"

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock is not moved by changes to the system time, so the differences cannot go
// negative.
double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

SDL_Texture* upload(SDL_Renderer* renderer, const bench::Picture& picture) {
    // This surface only borrows the picture's pixels, so the picture must live until the
    // conversion below has copied them. The temporaries passed by main last until the call
    // returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    // ARGB8888 is also the format of the offscreen target.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(converted);
    SDL_FreeSurface(surface);
    return texture;
}

// The mesh and texture are borrowed and must outlive the piece. x and y give the centre in pixels,
// and size is pixels per mesh unit, so a checker of diameter 1 at size 110 is 110 pixels wide.
struct Piece {
    const std::vector<bench::MeshVertex>* mesh;
    SDL_Texture* texture;
    float x, y, size;
    float rx, ry, rz;  // degrees
};

// Rotation R = Rz * Ry * Rx applied to v.
void rotate(const float r[3], const float in[3], float out[3]) {
    const float d = 3.14159265f / 180.0f;
    const float cx = std::cos(r[0] * d), sx = std::sin(r[0] * d);
    const float cy = std::cos(r[1] * d), sy = std::sin(r[1] * d);
    const float cz = std::cos(r[2] * d), sz = std::sin(r[2] * d);
    // The x turn comes first, then y, then z. For example, 90 degrees about x takes (0, 1, 0) to
    // (0, 0, 1).
    const float x1 = in[0], y1 = cx * in[1] - sx * in[2], z1 = sx * in[1] + cx * in[2];
    const float x2 = cy * x1 + sy * z1, y2 = y1, z2 = -sy * x1 + cy * z1;
    out[0] = cz * x2 - sz * y2;
    out[1] = sz * x2 + cz * y2;
    out[2] = z2;
}

struct Triangle {
    SDL_Vertex v[3];
    float depth;
};

// The two vectors are scratch space owned by the caller: they are cleared here but keep their
// capacity, so later pieces and frames rarely allocate.
void drawPiece(SDL_Renderer* renderer, const Piece& piece, std::vector<Triangle>& triangles,
               std::vector<SDL_Vertex>& vertices) {
    const float light[3] = {-25.0f / 48.6f, 25.0f / 48.6f, 34.0f / 48.6f};  // towards the light
    const float rotation[3] = {piece.rx, piece.ry, piece.rz};
    triangles.clear();
    const auto& mesh = *piece.mesh;
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
        float p[3][3];
        for (int k = 0; k < 3; ++k) {
            const float in[3] = {mesh[i + k].x, mesh[i + k].y, mesh[i + k].z};
            rotate(rotation, in, p[k]);
        }
        // Back faces (clockwise on screen, y up) are culled.
        const float cross =
            (p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]);
        if (cross <= 0) continue;
        float n[3];
        // The first corner's normal lights the whole triangle. A pure rotation keeps its length,
        // so it needs no rescaling.
        const float nin[3] = {mesh[i].nx, mesh[i].ny, mesh[i].nz};
        rotate(rotation, nin, n);
        const float lambert = std::max(0.0f, n[0] * light[0] + n[1] * light[1] + n[2] * light[2]);
        // A face turned away from the light still gets 0.35, or 89 of 255. Full brightness is
        // reached at a lambert of 0.5, since 0.35 + 1.3 * 0.5 = 1, and the minimum keeps brighter
        // values from overflowing the byte.
        const auto shade =
            static_cast<std::uint8_t>(std::min(255.0f, 255.0f * (0.35f + 1.3f * lambert)));
        Triangle t;
        // The sum serves as well as the average, because depths are only compared with each other.
        t.depth = p[0][2] + p[1][2] + p[2][2];
        for (int k = 0; k < 3; ++k) {
            t.v[k].position =
                SDL_FPoint{piece.x + p[k][0] * piece.size, piece.y - p[k][1] * piece.size};
            t.v[k].color = SDL_Color{shade, shade, shade, 255};
            // Mesh v starts at the bottom of the picture and SDL's at the top, hence the flip.
            t.v[k].tex_coord = SDL_FPoint{mesh[i + k].u, 1.0f - mesh[i + k].v};
        }
        triangles.push_back(t);
    }
    // SDL_RenderGeometry has no depth buffer, so the farthest triangles, those with the smallest
    // z, must be drawn first. This orders triangles within one piece only; the pieces overlap in
    // the order of their list.
    std::sort(triangles.begin(), triangles.end(),
              [](const Triangle& a, const Triangle& b) { return a.depth < b.depth; });
    vertices.clear();
    for (const auto& t : triangles) vertices.insert(vertices.end(), t.v, t.v + 3);
    SDL_RenderGeometry(renderer, piece.texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The driver is chosen during SDL_Init, so the hint has to be set before it.
    if (!window) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Window* win = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        win = SDL_CreateWindow("bench", 0, 0, bench::kWidth, bench::kHeight, 0);
        renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    } else {
        target = SDL_CreateRGBSurfaceWithFormat(0, bench::kWidth, bench::kHeight, 32,
                                                SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
    }
    if (!renderer) {
        std::printf("no renderer: %s\n", SDL_GetError());
        return 1;
    }

    SDL_Texture* background = upload(renderer, bench::backgroundPicture());
    SDL_Texture* sprite = upload(renderer, bench::spritePicture());
    SDL_Texture* checkerTexture = upload(renderer, bench::checkerPicture());
    SDL_Texture* dieTexture = upload(renderer, bench::diePicture());
    const auto checker = bench::checkerMesh();
    const auto die = bench::dieMesh();

    TTF_Font* latin = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 28);
    TTF_Font* arabic = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 28);
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelRects;
    int n = 0;
    for (const auto& text : bench::labelTexts()) {
        // In UTF-8 the Arabic letters used here start with a byte from 0xD8 up, while a Latin
        // letter such as T is 0x54 and Ç starts with 0xC3. The cast matters because plain char may
        // be signed, which would make such bytes negative.
        const bool isArabic = static_cast<unsigned char>(text[0]) >= 0xD8;
        TTF_Font* font = isArabic ? arabic : latin;
        TTF_SetFontDirection(font, isArabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        labels.push_back(SDL_CreateTextureFromSurface(renderer, s));
        // Labels fill rows of three: number 4 goes to x = 40 + 620 = 660 and y = 40 + 100 = 140.
        labelRects.push_back(SDL_Rect{40 + (n % 3) * 620, 40 + (n / 3) * 100, s->w, s->h});
        SDL_FreeSurface(s);
        ++n;
    }

    std::vector<Piece> pieces;
    for (int i = 0; i < bench::kCheckers; ++i) {
        // Ten checkers make a row, so number 13 sits at x = 660, y = 550. The tilt of -90 degrees
        // about x turns a flat side to the viewer.
        pieces.push_back(Piece{&checker, checkerTexture,
                               150.0f + static_cast<float>(i % 10) * 170.0f,
                               300.0f + static_cast<float>(i / 10) * 250.0f, 110, -90, 0, 165});
    }
    for (int i = 0; i < bench::kDice; ++i) {
        pieces.push_back(
            Piece{&die, dieTexture, 400.0f + static_cast<float>(i) * 250.0f, 950, 90, 0, 0, 0});
    }

    std::vector<Triangle> triangles;
    std::vector<SDL_Vertex> vertices;
    std::vector<double> frames;
    double firstFrameMs = 0;
    for (int frame = 0; frame < bench::kFrames; ++frame) {
        // The measured span runs from the clear to the return of present; loading and label
        // rendering are left out and show up only in the first-frame figure.
        const auto t0 = Clock::now();
        const float angle = static_cast<float>(frame);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < bench::kSprites; ++i) {
            const SDL_Rect r{60 + (i % 10) * 185, 100 + (i / 10) * 190, 96, 96};
            SDL_RenderCopyEx(renderer, sprite, nullptr, &r, angle + static_cast<float>(i) * 7,
                             nullptr, SDL_FLIP_NONE);
        }
        for (auto& piece : pieces) {
            // The angle is computed from the frame number rather than accumulated, so a given
            // frame draws the same scene in each run.
            piece.ry = angle * 2;
            drawPiece(renderer, piece, triangles, vertices);
        }
        for (size_t i = 0; i < labels.size(); ++i)
            SDL_RenderCopy(renderer, labels[i], nullptr, &labelRects[i]);
        SDL_RenderPresent(renderer);
        frames.push_back(msSince(t0));
        if (frame == 0) firstFrameMs = bench::msSinceProcessStart();
    }
    bench::report(window ? "bare SDL (window)" : "bare SDL (offscreen)", frames, firstFrameMs);

    TTF_CloseFont(latin);
    TTF_CloseFont(arabic);
    // Destroying the renderer also frees its textures, which is why none is released singly. It
    // goes before the surface or window it draws to.
    SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
    if (win) SDL_DestroyWindow(win);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
