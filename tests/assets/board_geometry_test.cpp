// The boards put their points where the table places the checkers: a point
// under every column the table uses, felt between them, light and dark
// points alternating, trays at the right end.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "asset_tree.h"
#include "table/board_picture.h"

namespace asset_test {
namespace {

constexpr double kPointWidth = table::picture::kPointWidth;
constexpr double kEdgeY = table::picture::kBottomRow;
constexpr double kInward = 0.15;  // of the height, from the edge towards the middle

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    // Mean colour of a small square around a fraction (fx, fy), fy measured from the bottom.
    std::array<double, 3> at(double fx, double fy) const {
        const int cx = static_cast<int>(fx * width);
        const int cy = static_cast<int>((1.0 - fy) * height);
        std::array<double, 3> sum{0, 0, 0};
        int n = 0;
        for (int y = cy - 1; y <= cy + 1; ++y) {
            for (int x = cx - 1; x <= cx + 1; ++x) {
                const unsigned char* p =
                    pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
                for (int c = 0; c < 3; ++c) {
                    sum[c] += p[c];
                }
                ++n;
            }
        }
        for (double& c : sum) {
            c /= n;
        }
        return sum;
    }
};

double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

double brightness(const std::array<double, 3>& c) {
    return c[0] + c[1] + c[2];
}

// The middle of the lower row's points from left to right, where the table
// stands their checkers when the player's home is on the left.
double pointColumn(int k) {
    return table::picture::stack_base(static_cast<unsigned>(k), true).x;
}

TEST(BoardGeometry, PointsLieUnderTheColumnsTheCheckersUse) {
    for (const Bucket& bucket : {buckets().front(), buckets().back()}) {
        useBucket(bucket);
        for (int board = 1; board <= 12; ++board) {
            const std::string name = "boards/board_" + std::to_string(board) + ".jpg";
            SCOPED_TRACE(bucket.folder + "/" + name);
            Picture pic;
            int channels = 0;
            pic.pixels.reset(
                stbi_load(resolve(name).c_str(), &pic.width, &pic.height, &channels, 3));
            ASSERT_NE(pic.pixels, nullptr);
            for (const double rowY : {kEdgeY + kInward, 1.0 - kEdgeY - kInward}) {
                const bool bottom = rowY < 0.5;
                for (int k = 0; k < 12; ++k) {
                    const double x = pointColumn(k);
                    const auto point = pic.at(x, rowY);
                    // Felt between two points of the same half (the outer sides touch the frame or
                    // bar).
                    for (const int side : {-1, 1}) {
                        if ((side < 0 && k % 6 == 0) || (side > 0 && k % 6 == 5)) {
                            continue;
                        }
                        const auto felt = pic.at(x + side * 0.5 * kPointWidth, rowY);
                        EXPECT_GT(distance(point, felt), 40)
                            << (bottom ? "bottom" : "top") << " column " << k;
                    }
                    if (k % 6 != 5) {
                        const auto next = pic.at(pointColumn(k + 1), rowY);
                        EXPECT_GT(std::fabs(brightness(point) - brightness(next)), 60)
                            << "neighbouring points " << k << " and " << k + 1 << " look alike";
                    }
                }
            }
            // A point and the one opposite it differ too, as on every board.
            for (int k = 0; k < 12; ++k) {
                const double x = pointColumn(k);
                EXPECT_GT(std::fabs(brightness(pic.at(x, kEdgeY + kInward)) -
                                    brightness(pic.at(x, 1.0 - kEdgeY - kInward))),
                          60)
                    << "column " << k;
            }
        }
    }
}

}  // namespace
}  // namespace asset_test
