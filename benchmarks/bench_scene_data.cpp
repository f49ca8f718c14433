/*
 * Builds the benchmark scene in code and provides the timing helpers around it. The meshes are
 * flat lists of triangles whose texture coordinates are laid out to match the pictures drawn pixel
 * by pixel further down, so a mesh and its picture must change together. The same data can be used
 * in memory or written out as OBJ and PNG files. The timing part reads the process's own entry
 * under /proc and summarises a list of frame times, so it depends on Linux.
 */
#include "bench_scene_data.h"

#include <stb_image_write.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

namespace bench {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSides = 24;

void push(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

}  // namespace

std::vector<MeshVertex> checkerMesh() {
    // Diameter 1, height 0.2, axis along y; faces map to the left half of the
    // picture, the rim to the right half.
    std::vector<MeshVertex> out;
    const float h = 0.1f;
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kSides;
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / kSides;
        const float x0 = 0.5f * std::cos(a0), z0 = 0.5f * std::sin(a0);
        const float x1 = 0.5f * std::cos(a1), z1 = 0.5f * std::sin(a1);
        // Maps x from -0.5 .. 0.5 to 0 .. 0.5, the left half of the picture; x = 0 falls on 0.25,
        // the centre used for the hub vertex.
        auto face = [](float x) { return 0.25f + x * 0.5f; };
        auto faceV = [](float z) { return 0.5f - z; };
        // The top goes from the next rim point to the current one and the bottom the other way
        // round, so that both are counter-clockwise seen from outside.
        push(out, {0, h, 0, 0, 1, 0, 0.25f, 0.5f}, {x1, h, z1, 0, 1, 0, face(x1), faceV(z1)},
             {x0, h, z0, 0, 1, 0, face(x0), faceV(z0)});
        push(out, {0, -h, 0, 0, -1, 0, 0.25f, 0.5f}, {x0, -h, z0, 0, -1, 0, face(x0), faceV(z0)},
             {x1, -h, z1, 0, -1, 0, face(x1), faceV(z1)});
        const float u0 = 0.5f + 0.5f * static_cast<float>(i) / kSides;
        // The last side ends at u = 1 instead of returning to 0.5, which would squeeze the whole
        // rim picture backwards into one side.
        const float u1 = 0.5f + 0.5f * static_cast<float>(i + 1) / kSides;
        // The radius is 0.5, so doubling x and z gives a normal of unit length.
        const MeshVertex b0{x0, -h, z0, 2 * x0, 0, 2 * z0, u0, 0};
        const MeshVertex b1{x1, -h, z1, 2 * x1, 0, 2 * z1, u1, 0};
        const MeshVertex t0{x0, h, z0, 2 * x0, 0, 2 * z0, u0, 1};
        const MeshVertex t1{x1, h, z1, 2 * x1, 0, 2 * z1, u1, 1};
        push(out, b0, t1, b1);
        push(out, b0, t0, t1);
    }
    return out;
}

std::vector<MeshVertex> dieMesh() {
    // Edge 1; faces 1 +z, 2 +x, 3 +y, 4 -y, 5 -x, 6 -z on a 3 x 2 grid.
    struct Face {
        // u and v span the face, and their cross product must equal n; otherwise the corners below
        // would run clockwise and the face would be culled.
        float n[3], u[3], v[3];
        int cell;
    };
    const Face faces[6] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 0},  {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 2}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 3},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 4}, {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 5}};
    std::vector<MeshVertex> out;
    for (const Face& f : faces) {
        // Cells count from the top left, but v grows upwards, so the first three get 0.5. Cell 4
        // is the middle of the bottom row: cu = 1/3, cv = 0.
        const float cu = static_cast<float>(f.cell % 3) / 3.0f;
        const float cv = f.cell < 3 ? 0.5f : 0.0f;
        auto corner = [&](float s, float t) {
            MeshVertex m{};
            // s and t run from 0 to 1 across the face, so corner(0, 0) of the +z face is (-0.5,
            // -0.5, 0.5).
            m.x = 0.5f * f.n[0] + (s - 0.5f) * f.u[0] + (t - 0.5f) * f.v[0];
            m.y = 0.5f * f.n[1] + (s - 0.5f) * f.u[1] + (t - 0.5f) * f.v[1];
            m.z = 0.5f * f.n[2] + (s - 0.5f) * f.u[2] + (t - 0.5f) * f.v[2];
            m.nx = f.n[0], m.ny = f.n[1], m.nz = f.n[2];
            m.u = cu + s / 3.0f;
            m.v = cv + t / 2.0f;
            return m;
        };
        push(out, corner(0, 0), corner(1, 0), corner(1, 1));
        push(out, corner(0, 0), corner(1, 1), corner(0, 1));
    }
    return out;
}

void writeObj(const std::string& path, const std::vector<MeshVertex>& triangles) {
    std::ofstream out(path);
    for (const auto& m : triangles) out << "v " << m.x << ' ' << m.y << ' ' << m.z << '\n';
    for (const auto& m : triangles) out << "vt " << m.u << ' ' << m.v << '\n';
    for (const auto& m : triangles) out << "vn " << m.nx << ' ' << m.ny << ' ' << m.nz << '\n';
    for (size_t i = 0; i < triangles.size(); i += 3) {
        out << 'f';
        // OBJ indices start at 1. Vertices are not shared, so position, texture and normal use the
        // same number: the second triangle is written as 4/4/4 5/5/5 6/6/6. The list's length must
        // be a multiple of 3.
        for (size_t k = 1; k <= 3; ++k) out << ' ' << i + k << '/' << i + k << '/' << i + k;
        out << '\n';
    }
}

namespace {

// Pixels are appended row by row from the top without padding, which is what the row length of
// width * 4 in writePng relies on.
template <typename ColorAt>
Picture make(int width, int height, ColorAt colorAt) {
    Picture p;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto c = colorAt(x, y);
            p.rgba.insert(p.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return p;
}

struct Rgba {
    std::uint8_t r, g, b, a;
};

}  // namespace

Picture checkerPicture() {
    return make(256, 128, [](int x, int y) {
        const int dx = (x % 128) - 64, dy = y - 64;
        // Squared distances avoid a root; the ring begins more than 40 pixels from the centre of
        // the left half.
        const bool ring = dx * dx + dy * dy > 40 * 40;
        return x < 128 ? (ring ? Rgba{200, 40, 40, 255} : Rgba{240, 220, 200, 255})
                       : Rgba{150, 30, 30, 255};
    });
}

Picture diePicture() {
    return make(384, 256, [](int x, int y) {
        // The remainder repeats one dot in each 128-pixel cell, matching the 3 x 2 grid of
        // dieMesh.
        const int dx = x % 128 - 64, dy = y % 128 - 64;
        return dx * dx + dy * dy < 14 * 14 ? Rgba{20, 20, 20, 255} : Rgba{250, 250, 245, 255};
    });
}

Picture spritePicture() {
    return make(64, 64, [](int x, int y) {
        const int dx = x - 32, dy = y - 32;
        const int d = dx * dx + dy * dy;
        // Inside a radius of 30 the alpha falls from 255 at the centre to 255 - 899 / 4 = 31 at
        // the edge, so the sprite exercises blending.
        return d < 900 ? Rgba{80, 160, 255, static_cast<std::uint8_t>(255 - d / 4)}
                       : Rgba{0, 0, 0, 0};
    });
}

Picture backgroundPicture() {
    return make(480, 270, [](int x, int y) {
        // The largest values are 20 + 59 = 79 and 60 + 44 = 104, so both fit a byte.
        return Rgba{static_cast<std::uint8_t>(20 + x / 8), static_cast<std::uint8_t>(60 + y / 6),
                    40, 255};
    });
}

void writePng(const std::string& path, const Picture& picture) {
    stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                   picture.width * 4);
}

std::vector<std::string> labelTexts() {
    const char* texts[] = {"Backgammon",  "Roll the dice", "Tavla: şeş beş, dü şeş",
                           "طاولة الزهر", "النقاط: 167",   "Level 12 — 4500 XP",
                           "Çift zar!",   "Gammon x2",     "الجولة 3 من 5"};
    std::vector<std::string> out;
    for (int i = 0; i < kLabels; ++i) out.push_back(texts[i % 9]);
    return out;
}

// The times are taken by value because sorting reorders them. The list must not be empty; for 600
// frames the median is element 300, the upper of the middle two.
void report(const char* what, std::vector<double> frameMs, double firstFrameMs) {
    std::sort(frameMs.begin(), frameMs.end());
    const double median = frameMs[frameMs.size() / 2];
    const double worst = frameMs.back();
    const double mean =
        std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / static_cast<double>(frameMs.size());
    std::printf(
        "%s: %zu frames at %dx%d: median %.2f ms, worst %.2f ms, mean %.2f ms; "
        "start to first presented frame %.1f ms\n",
        what, frameMs.size(), kWidth, kHeight, median, worst, mean, firstFrameMs);
}

unsigned long long selfStatField(int field) {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // Fields are counted after the command name in parentheses (which may
    // hold spaces); it is field 2.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    // Skipping the parenthesis and the space puts the stream at field 3. For field 22 the loop
    // then discards 19 words, fields 3 to 21.
    std::istringstream fields(line.substr(close + 2));
    std::string skipped;
    for (int i = 3; i < field && fields >> skipped; ++i) {
    }
    unsigned long long value = 0;
    // A failed read leaves 0 in value, which msSinceProcessStart treats as unreadable.
    fields >> value;
    return value;
}

double msSinceProcessStart() {
    const unsigned long long startTicks = selfStatField(22);
    if (startTicks == 0) return 0;
    timespec now{};
    // The kernel counts the start time from boot, including time spent suspended, so the clock
    // must do so too. At 100 ticks a second, 500 ticks become 5000 ms.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs =
        static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs -
           static_cast<double>(startTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bg-bench-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string itself, so pattern holds the real name
    // afterwards. On failure the shared /tmp/ is returned instead.
    if (!mkdtemp(pattern.data())) return "/tmp/";
    return pattern + "/";
}

}  // namespace bench
