#pragma once

#include <functional>
#include <string>

#include "platform/engine/mesh_node.h"

// A die or the doubling cube: a lit mesh that tumbles to a face, shows a face
// at once, and takes a tint telling how much of its value is used.
//
// Its content size is its mesh's box, so callers scale it like a sprite.
class Dice3D : public engine::MeshNode {
  public:
    using LandedCallback = std::function<void(int face)>;

    // Tint modes of tintTo.
    enum TINT_MODE {
        TINT_USED = 0,
        TINT_HALF_USED = 1,
        TINT_PLAIN = 2,
    };

    static constexpr int kTumbleTag = 12345;
    static constexpr int kTintTag = 10234;

    // The die mesh, the texture of a dice skin and the doubling cube's.
    static constexpr const char* kMeshFile = "dice/zar1/zar.obj";
    static constexpr const char* kCubeTextureFile = "dice/zar1/katlama_zari.png";
    static std::string textureFile(int skin);

    static Dice3D* create(const std::string& mesh, const std::string& texture);
    using engine::MeshNode::init;
    bool init(const std::string& mesh, const std::string& texture);

    // Face 1 for any value outside 2 to 6.
    void toFace(int face);
    // Tumbles and lands on `face`, then runs `landed` with it (if set). A new
    // tumble replaces one still running, whose callback then never runs.
    void animateToFace(int face, LandedCallback landed);
    // TINT_PLAIN for any unknown mode.
    void tintTo(int mode, float seconds);

    // The rotation (x, y, z degrees) that shows a face towards the camera.
    static engine::Vec3 faceRotation(int face);
    static engine::Color3B tintColor(int mode);

  protected:
    Dice3D() = default;
};
