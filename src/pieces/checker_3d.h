#pragma once

#include <functional>
#include <string>

#include "platform/engine/node.h"
#include "table/checker_handle.h"
#include "table/owner_id.h"

namespace engine {
class MeshNode;
class Sprite;
}  // namespace engine

// A checker on the table: a lit mesh, a pulsing highlight that marks it as
// movable, and its own touch handling that tells a tap from a drag.
//
// The node is a square of 0.1 of the visible width; callers scale it to the
// size of a point. The mesh is centred on it; the highlight lies over it.
class Checker3D : public engine::Node, public table::checker_handle {
  public:
    using Callback = std::function<void(Checker3D*)>;

    // Action tag of the highlight's pulse.
    static constexpr int kHighlightPulseTag = 12345678;
    // A touch that moves more often than this is a drag.
    static constexpr int kTapMoveLimit = 6;

    // The checker mesh and the texture of a checker skin.
    static constexpr const char* kMeshFile = "dice/pul1/pul.obj";
    static std::string textureFile(int skin);

    static Checker3D* create(const std::string& mesh, const std::string& texture);
    using engine::Node::init;
    bool init(const std::string& mesh, const std::string& texture);

    // Accepting touches goes with the pulsing highlight.
    void touchable(bool flag);
    bool isTouchable() const { return touchableFlag_; }

    // Tints the mesh at once.
    void setColor(const engine::Color3B& color) override;
    void setTexture(const std::string& texture);
    // The checker is drawn as its mesh; the highlight stays above all.
    void setGlobalZOrder(float z) override;

    // A short random tumble that ends in the lying pose of a checker on a point.
    void animate();
    // The same tumble ending upright, as a borne-off checker stands.
    void animateToCollected();
    // The upright pose of a borne-off checker, at once.
    void toCollected();
    // The lying pose of a checker on a point, at once.
    void toLying();

    // Touches begin on a touchable checker only. While the finger is down the
    // checker floats enlarged above the table and follows it; lifting it runs
    // onTap after at most TAP_MOVE_LIMIT moves, onDrop after more, and the
    // seventh move runs onDragStart. A touch taken away (cancelled) runs
    // onCancel, however far the checker had moved: it counts as a failed
    // drop, so the owner puts the checker back.
    void addTouchHandler();

    int get_owner() const override { return owner; }
    void lay_down() override { animate(); }

    engine::MeshNode* getModel() const { return model_; }
    engine::Sprite* getHighlight() const { return highlight_; }
    int getMoveCount() const { return moveCount_; }
    // How far the last touch carried the checker, from where it began to
    // where it ended, in the parent's space.
    float getTravel() const { return touchStart_.distance(touchEnd_); }

    // A short shake of the mesh: the touch was seen and plays nothing.
    void nudge();
    static constexpr int kNudgeTag = 1030507;

    // Set by the owner right after creation.
    int owner = OWNER_USER;
    Callback onTap;
    Callback onDrop;
    Callback onDragStart;
    Callback onCancel;

  protected:
    Checker3D() = default;

  private:
    void tumbleThenTurnTo(const engine::Vec3& pose);
    bool touchBegan(const engine::Vec2& location);
    void touchMoved(const engine::Vec2& location);
    void touchEnded();
    void touchCancelled();
    engine::Vec2 inParent(const engine::Vec2& location) const;

    engine::MeshNode* model_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    int moveCount_ = 0;
    engine::Vec2 touchStart_;
    engine::Vec2 touchEnd_;
    bool touchableFlag_ = false;
    float savedScale_ = 1;
};
