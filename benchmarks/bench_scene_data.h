#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What both render benchmarks draw, made in code so they need no asset
// build: a checker (a 24-sided cylinder, 96 triangles), a die (a cube),
// their pictures, and the frame-time summary they print.
namespace bench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFrames = 600;
constexpr int kCheckers = 30;
constexpr int kDice = 5;
constexpr int kSprites = 50;
constexpr int kLabels = 30;

struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;  // v = 0 at the bottom of the picture, as in OBJ files
};

// Triangles, three vertices each, counter-clockwise seen from outside.
std::vector<MeshVertex> checkerMesh();
std::vector<MeshVertex> dieMesh();
void writeObj(const std::string& path, const std::vector<MeshVertex>& triangles);

// RGBA pixels (r, g, b, a bytes in memory).
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
Picture checkerPicture();
Picture diePicture();
Picture spritePicture();
Picture backgroundPicture();
void writePng(const std::string& path, const Picture& picture);

// The texts of the labels, mixing the game's three languages.
std::vector<std::string> labelTexts();

// Prints median, worst and mean frame time in milliseconds.
void report(const char* what, std::vector<double> frameMs, double firstFrameMs);

// A numeric field of /proc/self/stat, numbered as in proc(5) (14: user
// time, 15: system time, 22: start time, in clock ticks); 0 when unreadable.
unsigned long long selfStatField(int field);

// Milliseconds since the kernel started this process (exec and loading
// the libraries included), to the nearest clock tick (10 ms).
double msSinceProcessStart();

// A fresh temporary folder for the fixture files, ending with '/'.
std::string makeTempDir();

}  // namespace bench
