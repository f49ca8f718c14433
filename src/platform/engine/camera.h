#pragma once

#include "platform/engine/node.h"

namespace engine {

// A view of the scene. It draws the nodes whose camera mask contains its
// flag. Orthographic: a box of the given size whose bottom-left corner is at
// the camera's x and y (a camera at (0, 0, z) with the visible size shows
// the design area as it is). Perspective: looks from its position along -z,
// or at the point given to lookAt.
class Camera : public Node {
  public:
    enum class Type { PERSPECTIVE, ORTHOGRAPHIC };

    // Perspective, 60 degrees, looking at the middle of the design area from
    // the distance at which it fills the view.
    static Camera* create();
    static Camera* createPerspective(float fieldOfViewDegrees, float aspectRatio, float nearPlane,
                                     float farPlane);
    static Camera* createOrthographic(float width, float height, float nearPlane, float farPlane);

    bool initPerspective(float fieldOfViewDegrees, float aspectRatio, float nearPlane,
                         float farPlane);
    bool initOrthographic(float width, float height, float nearPlane, float farPlane);

    Type getType() const { return type_; }
    void setCameraFlag(CameraFlag flag) {
        flag_ = static_cast<unsigned short>(flag);
        invalidate();
    }
    CameraFlag getCameraFlag() const { return static_cast<CameraFlag>(flag_); }
    unsigned short getCameraFlagBits() const { return flag_; }
    // Cameras draw in ascending depth; equal depths by group (see Scene).
    void setDepth(int depth) {
        depth_ = depth;
        invalidate();
    }
    int getDepth() const { return depth_; }

    void lookAt(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));

    // The part of the design area (design coordinates, y up) the camera draws
    // into, clipped to it; by default the whole area. A perspective camera
    // placed in front of a strip with a viewport over that strip and the
    // strip's aspect ratio shows what it looks at inside the strip (a 3D
    // preview framed by a selection bar) rather than in the screen's middle.
    void setViewport(const Rect& designRect);
    void clearViewport();
    // A perspective camera that frames the design plane (z 0) straight ahead
    // of it: its viewport is, at every frame, the part of that plane it sees
    // (centred under the camera, as large as its field of view and aspect
    // show at its height above the plane). What lies in that plane is drawn
    // where and as large as the screen's camera draws it, 3D content in
    // perspective around the camera, wherever the camera's parent moves.
    void setFramesPlaneAhead(bool frames);
    bool isFramingPlaneAhead() const { return framesPlaneAhead_; }
    // The viewport in force, in design coordinates; false for the whole area.
    bool viewportInDesign(Rect& out) const;

    Mat4 getViewMatrix() const;
    const Mat4& getProjectionMatrix() const { return projection_; }
    Mat4 getViewProjectionMatrix() const { return projection_ * getViewMatrix(); }

    void onEnter() override;
    void onExit() override;
    // Everything it sees moves with it.
    bool shapesWholePicture() const override { return true; }

  protected:
    Camera() = default;

  private:
    Type type_ = Type::PERSPECTIVE;
    Mat4 projection_;
    unsigned short flag_ = 1;
    int depth_ = 0;
    bool hasLookAt_ = false;
    bool hasViewport_ = false;
    bool framesPlaneAhead_ = false;
    Rect viewport_;
    float fieldOfView_ = 60;  // degrees, perspective only
    float aspect_ = 1;
    Vec3 lookAtTarget_;
    Vec3 lookAtUp_{0, 1, 0};
    Scene* registeredIn_ = nullptr;
};

}  // namespace engine
