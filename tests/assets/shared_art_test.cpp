// The shared art: meshes in the table's orientation, the logo skeleton and the
// particle file, each complete and consistent with the pictures it names.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <tiny_obj_loader.h>
#include <tinyxml2.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_tree.h"
#include "sprite_sheet.h"

namespace asset_test {
namespace {

using Vec3 = std::array<double, 3>;

// One corner of a triangle with its values copied out of the mesh, so the tests needn't follow the
// separate position, normal and texture indices.
struct Corner {
    Vec3 position;
    Vec3 normal;
    double u, v;
};

// All triangles of a mesh as corner triples; fails the test on anything but triangles.
std::vector<std::array<Corner, 3>> loadTriangles(const std::string& name) {
    std::vector<std::array<Corner, 3>> triangles;
    const std::string path = resolve(name);
    EXPECT_FALSE(path.empty()) << name;
    tinyobj::ObjReaderConfig config;
    // Left on, the reader would split larger faces by itself and the corner count check below
    // could never fail.
    config.triangulate = false;
    tinyobj::ObjReader reader;
    if (path.empty() || !reader.ParseFromFile(path, config)) {
        ADD_FAILURE() << name << ": " << reader.Error();
        return triangles;
    }
    const tinyobj::attrib_t& a = reader.GetAttrib();
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        // The indices of all faces lie in one flat list, and this is where the current face starts
        // in it.
        std::size_t offset = 0;
        for (const unsigned char count : shape.mesh.num_face_vertices) {
            if (count != 3) {
                ADD_FAILURE() << name << " has a face of " << int{count} << " corners";
                return {};
            }
            std::array<Corner, 3> tri{};
            for (std::size_t k = 0; k < 3; ++k) {
                const tinyobj::index_t idx = shape.mesh.indices[offset + k];
                // The reader marks an absent normal or texture coordinate with -1, which must be
                // caught before it is turned into an array position.
                if (idx.normal_index < 0 || idx.texcoord_index < 0) {
                    ADD_FAILURE() << name << " lacks normals or texture coordinates";
                    return {};
                }
                // Positions and normals take three numbers each and texture coordinates two, so
                // index 4 starts at 12 in the first two arrays and at 8 in the third.
                const auto p = static_cast<std::size_t>(idx.vertex_index) * 3;
                const auto n = static_cast<std::size_t>(idx.normal_index) * 3;
                const auto t = static_cast<std::size_t>(idx.texcoord_index) * 2;
                tri[k] = {{a.vertices[p], a.vertices[p + 1], a.vertices[p + 2]},
                          {a.normals[n], a.normals[n + 1], a.normals[n + 2]},
                          a.texcoords[t],
                          a.texcoords[t + 1]};
            }
            triangles.push_back(tri);
            offset += 3;
        }
    }
    return triangles;
}

// R = Rz * Ry * Rx, angles in degrees, counter-clockwise about each axis.
Vec3 rotate(const Vec3& p, double rx, double ry, double rz) {
    const double d = std::acos(-1.0) / 180.0;
    // The turn about x comes first, then y, then z, and changing the order changes the result. As
    // a check, (0, 1, 0) turned 90 degrees about x becomes (0, 0, 1).
    Vec3 q = {p[0], p[1] * std::cos(rx * d) - p[2] * std::sin(rx * d),
              p[1] * std::sin(rx * d) + p[2] * std::cos(rx * d)};
    q = {q[0] * std::cos(ry * d) + q[2] * std::sin(ry * d), q[1],
         -q[0] * std::sin(ry * d) + q[2] * std::cos(ry * d)};
    return {q[0] * std::cos(rz * d) - q[1] * std::sin(rz * d),
            q[0] * std::sin(rz * d) + q[1] * std::cos(rz * d), q[2]};
}

// The cross product of two edges, scaled to length 1. It points to the side from which the corners
// run counter-clockwise, so it depends on the winding and not on the normals stored in the mesh.
// The triangle must have an area, or the length is zero.
Vec3 faceNormal(const std::array<Corner, 3>& t) {
    const Vec3 e1 = {t[1].position[0] - t[0].position[0], t[1].position[1] - t[0].position[1],
                     t[1].position[2] - t[0].position[2]};
    const Vec3 e2 = {t[2].position[0] - t[0].position[0], t[2].position[1] - t[0].position[1],
                     t[2].position[2] - t[0].position[2]};
    Vec3 n = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
              e1[0] * e2[1] - e1[1] * e2[0]};
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (double& c : n) {
        c /= len;
    }
    return n;
}

double dot(const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Selects the 1x bucket before each test, so that names resolve the same way whichever test ran
// before.
class SharedArt : public ::testing::Test {
  protected:
    void SetUp() override { useBucket(buckets().front()); }
};

// A die face and the angles in degrees about x, y and z, in the order rotate takes them, that turn
// it towards the viewer on the positive z axis.
struct DieFace {
    int face;
    std::array<double, 3> rotation;
};

// Face 2 sits on the positive x side, and -90 about y carries (1, 0, 0) to (0, 0, 1). Face 6 sits
// at the back: 180 about x brings it forward, and 180 about z then turns its picture within the
// plane.
const DieFace kDieFaces[] = {{1, {0, 0, 0}},   {2, {0, -90, 0}}, {3, {90, 0, 0}},
                             {4, {270, 0, 0}}, {5, {0, 90, 0}},  {6, {180, 0, 180}}};

TEST_F(SharedArt, DieShowsEachFaceUprightAtItsRotation) {
    const auto triangles = loadTriangles("dice/zar1/zar.obj");
    ASSERT_FALSE(triangles.empty());
    for (const auto& t : triangles) {
        for (const Corner& c : t) {
            for (const double x : c.position) {
                ASSERT_LE(std::fabs(x), 0.5 + 1e-6) << "the die is larger than an edge of 1";
            }
        }
    }
    for (const DieFace& f : kDieFaces) {
        SCOPED_TRACE("face " + std::to_string(f.face));
        // The texture is a grid of three columns and two rows, with faces 1 to 3 on top. Face 5
        // gets column 1 and row 1, so u runs from 1/3 to 2/3 and v from 0 to 1/2, as v grows
        // upwards. The row relies on integer division.
        const double col = (f.face - 1) % 3;
        const double row = (f.face - 1) / 3;
        int shown = 0;
        double uByX = 0;
        double vByY = 0;
        for (const auto& t : triangles) {
            const Vec3 n = rotate(faceNormal(t), f.rotation[0], f.rotation[1], f.rotation[2]);
            // 0.999 allows a tilt of about 2.5 degrees, which leaves out rounded edges and the
            // other sides.
            if (n[2] < 0.999) {
                continue;  // only the flat part that faces the viewer
            }
            ++shown;
            // Both normals are taken unrotated here, because the stored one was never turned.
            EXPECT_GT(dot(faceNormal(t), t[0].normal), 0.99) << "normals point inwards";
            for (const Corner& c : t) {
                EXPECT_GE(c.u, col / 3 - 1e-6);
                EXPECT_LE(c.u, (col + 1) / 3 + 1e-6);
                EXPECT_GE(c.v, 1 - (row + 1) / 2 - 1e-6);
                EXPECT_LE(c.v, 1 - row / 2 + 1e-6);
                const Vec3 p = rotate(c.position, f.rotation[0], f.rotation[1], f.rotation[2]);
                // Adds up position times distance from the middle of the face's cell. If u grows
                // to the right, the products are positive: x 0.5 with u 1/6 right of the middle
                // adds about 0.083. A mirrored picture gives the same amount with a minus sign.
                // The next line does this for up and down.
                uByX += p[0] * (c.u - (col + 0.5) / 3);
                vByY += p[1] * (c.v - (1 - (row + 0.5) / 2));
            }
        }
        EXPECT_GT(shown, 0) << "no part of the face turns towards the viewer";
        EXPECT_GT(uByX, 0) << "the face picture is mirrored";
        EXPECT_GT(vByY, 0) << "the face picture is upside down";
    }
}

TEST_F(SharedArt, CheckerIsAFlatCylinderWithFaceAndRimTextured) {
    const auto triangles = loadTriangles("dice/pul1/pul.obj");
    ASSERT_FALSE(triangles.empty());
    double maxRadius = 0;
    double maxHeight = 0;
    int faces = 0;
    int rims = 0;
    for (const auto& t : triangles) {
        const Vec3 n = faceNormal(t);
        // Looser than for the die: up to 60 degrees apart passes, which leaves room for normals
        // smoothed around the rim.
        EXPECT_GT(dot(n, t[0].normal), 0.5) << "normals point inwards";
        // The cylinder stands along the y axis, so a normal pointing up or down marks a face.
        // Everything else counts as rim, slanted edges included.
        const bool face = std::fabs(n[1]) > 0.99;
        (face ? faces : rims) += 1;
        for (const Corner& c : t) {
            // The radius is measured from the y axis, in the x and z plane.
            maxRadius = std::max(maxRadius, std::hypot(c.position[0], c.position[2]));
            maxHeight = std::max(maxHeight, std::fabs(c.position[1]));
            if (face) {
                EXPECT_LE(c.u, 0.5 + 1e-6) << "a face samples the rim half of the texture";
            } else {
                EXPECT_GE(c.u, 0.5 - 1e-6) << "the rim samples the face half of the texture";
            }
        }
    }
    // A radius of 0.5 and a half height of 0.1 make a checker 1 wide and 0.2 thick.
    EXPECT_NEAR(maxRadius, 0.5, 1e-4);
    EXPECT_NEAR(maxHeight, 0.1, 1e-4);
    EXPECT_GT(faces, 0);
    EXPECT_GT(rims, 0);
    // Lying on the table, (-90, 0, 165), one face looks at the viewer.
    EXPECT_NEAR(std::fabs(rotate({0, 1, 0}, -90, 0, 165)[2]), 1.0, 1e-9);
}

TEST_F(SharedArt, MeshTexturesExistForEverySkin) {
    for (int n = 1; n <= 24; ++n) {
        const std::string name =
            "dice/pul1/pul_texture-" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".png";
        int w = 0;
        int h = 0;
        ASSERT_TRUE(pictureSize(resolve(name), w, h)) << name;
        // This goes with the split at u 0.5 in the checker mesh: with a width twice the height,
        // each half is a square.
        EXPECT_EQ(w, 2 * h) << name << ": face and rim halves must be square";
    }
    for (const std::string name : {"dice/zar1/zartexture-00.png", "dice/zar1/zartexture-13.png",
                                   "dice/zar1/katlama_zari.png"}) {
        int w = 0;
        int h = 0;
        ASSERT_TRUE(pictureSize(resolve(name), w, h)) << name;
        // Three square columns by two square rows means a width to height ratio of 3 to 2: 768 x
        // 512 passes, as 768 * 2 and 512 * 3 are both 1536.
        EXPECT_EQ(w * 2, h * 3) << name << ": a 3 x 2 grid of square faces";
    }
}

TEST_F(SharedArt, LogoSkeletonUsesOnlyItsAtlasRegions) {
    const std::string atlasPath = resolve("tarn/skeleton.atlas.txt");
    ASSERT_FALSE(atlasPath.empty());
    std::istringstream atlas(readText(atlasPath));
    std::string pageName;
    // The first line of the atlas names the page picture. Each later line that isn't blank is a
    // region: a name, then x, y, width and height.
    std::getline(atlas, pageName);
    // The page is looked for beside the atlas itself and not through the search paths.
    const std::string folder = atlasPath.substr(0, atlasPath.rfind('/') + 1);
    int pageW = 0;
    int pageH = 0;
    ASSERT_TRUE(pictureSize(folder + pageName, pageW, pageH)) << "atlas page " << pageName;
    std::set<std::string> regions;
    for (std::string line; std::getline(atlas, line);) {
        std::istringstream fields(line);
        std::string name;
        int x = -1, y = -1, w = 0, h = 0;
        if (!(fields >> name)) {
            continue;
        }
        ASSERT_TRUE(fields >> x >> y >> w >> h) << line;
        EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= pageW && y + h <= pageH) << line;
        regions.insert(name);
    }

    rapidjson::Document doc;
    doc.Parse(readText(resolve("tarn/skeleton.json")).c_str());
    ASSERT_TRUE(doc.IsObject() && doc.HasMember("parts") && doc.HasMember("animations"));
    EXPECT_EQ(doc["height"].GetInt(), 1024);
    // Filled while the parts are read, so a parent has to be listed before its children. That also
    // rules out loops and a part that is its own parent.
    std::set<std::string> parts;
    for (const auto& part : doc["parts"].GetArray()) {
        const std::string name = part["name"].GetString();
        const std::string parent = part["parent"].GetString();
        EXPECT_TRUE(regions.count(part["region"].GetString())) << name;
        EXPECT_TRUE(parent.empty() || parts.count(parent)) << name << " before its parent";
        parts.insert(name);
    }
    ASSERT_TRUE(doc["animations"].HasMember("animation"));
    const auto& animation = doc["animations"]["animation"];
    const double duration = animation["duration"].GetDouble();
    EXPECT_GT(duration, 0);
    const std::set<std::string> properties = {"x", "y", "rotation", "scaleX", "scaleY", "opacity"};
    const std::set<std::string> eases = {"linear", "in", "out", "inout", "step"};
    for (const auto& line : animation["timelines"].GetArray()) {
        EXPECT_TRUE(parts.count(line["part"].GetString())) << line["part"].GetString();
        EXPECT_TRUE(properties.count(line["property"].GetString())) << line["property"].GetString();
        // Starts below zero so that a first key at time 0 passes. Times must then strictly rise,
        // so two keys at the same moment fail.
        double last = -1;
        for (const auto& key : line["keys"].GetArray()) {
            const double time = key["time"].GetDouble();
            EXPECT_GT(time, last) << "keys out of order on " << line["part"].GetString();
            EXPECT_LE(time, duration);
            last = time;
            // The ease may be left out, but when given it must be one of the known words.
            if (key.HasMember("ease")) {
                EXPECT_TRUE(eases.count(key["ease"].GetString())) << key["ease"].GetString();
            }
        }
    }
}

TEST_F(SharedArt, ClickParticlesNameTheirPicture) {
    const std::string path = resolve("click_this.plist");
    ASSERT_FALSE(path.empty());
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* dict = doc.FirstChildElement("plist")->FirstChildElement("dict");
    ASSERT_NE(dict, nullptr);
    std::map<std::string, std::string> values;
    // In a plist dictionary keys and values alternate as siblings, so the element after a key is
    // its value.
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        ASSERT_NE(value, nullptr);
        // An element without text, such as true, is stored under its own element name, so the key
        // still counts as present.
        values[key->GetText()] = value->GetText() != nullptr ? value->GetText() : value->Name();
    }
    // Only the presence of these keys is checked, not what they hold.
    for (const char* needed : {"textureFileName", "maxParticles", "duration", "emissionRate",
                               "lifespan", "speed", "startSize", "startColor", "endColor"}) {
        EXPECT_EQ(values.count(needed), 1u) << needed;
    }
    int w = 0;
    int h = 0;
    // The picture goes through the same search paths as the particle file and must be readable,
    // not merely named.
    EXPECT_TRUE(pictureSize(resolve(values["textureFileName"]), w, h)) << values["textureFileName"];
}

}  // namespace
}  // namespace asset_test
