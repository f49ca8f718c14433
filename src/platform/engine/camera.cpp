/*
 * Builds cameras, keeps their projection and works out their view matrix and viewport on request.
 * The projection is fixed by an init call, while the view and a framed viewport come from the
 * node's current world transform, so they follow a moving parent. A camera registers with its
 * scene on entering and is removed on leaving.
 */
#include "platform/engine/camera.h"

#include <cmath>
#include <numbers>

#include "platform/engine/scene.h"
#include "platform/engine/stage.h"

namespace engine {

Camera* Camera::create() {
    auto* camera = new (std::nothrow) Camera();
    const Size size = stage::designSize();
    const float aspect = size.height > 0 ? size.width / size.height : 1;
    // The distance at which a 60 degree view shows the whole design height.
    const float eyeZ = size.height / (2 * std::tan(30.0f * std::numbers::pi_v<float> / 180.0f));
    // For a design height of 540, eyeZ is 540 / (2 * 0.577), about 468, and the far plane about
    // 1468, so content up to 1000 units behind the design plane is still in range.
    if (!handOver(camera, camera && camera->initPerspective(60, aspect, 1, eyeZ + 1000))) {
        return nullptr;
    }
    const Vec3 centre(size.width / 2, size.height / 2, 0);
    camera->setPosition3D(centre + Vec3(0, 0, eyeZ));
    camera->lookAt(centre);
    return camera;
}

Camera* Camera::createPerspective(float fieldOfViewDegrees, float aspectRatio, float nearPlane,
                                  float farPlane) {
    auto* camera = new (std::nothrow) Camera();
    return handOver(camera, camera && camera->initPerspective(fieldOfViewDegrees, aspectRatio,
                                                              nearPlane, farPlane));
}

Camera* Camera::createOrthographic(float width, float height, float nearPlane, float farPlane) {
    auto* camera = new (std::nothrow) Camera();
    return handOver(camera, camera && camera->initOrthographic(width, height, nearPlane, farPlane));
}

bool Camera::initPerspective(float fieldOfViewDegrees, float aspectRatio, float nearPlane,
                             float farPlane) {
    // The negated comparisons also reject NaN. A refused call returns before any field is written,
    // so an earlier projection stays in force.
    if (!(fieldOfViewDegrees > 0 && fieldOfViewDegrees < 180) || !(aspectRatio > 0) ||
        !(nearPlane > 0) || !(farPlane > nearPlane)) {
        return false;
    }
    type_ = Type::PERSPECTIVE;
    fieldOfView_ = fieldOfViewDegrees;
    aspect_ = aspectRatio;
    projection_ = Mat4::perspective(fieldOfViewDegrees, aspectRatio, nearPlane, farPlane);
    return true;
}

bool Camera::initOrthographic(float width, float height, float nearPlane, float farPlane) {
    if (!(width > 0) || !(height > 0) || !(farPlane > nearPlane)) return false;
    type_ = Type::ORTHOGRAPHIC;
    projection_ = Mat4::orthographic(0, width, 0, height, nearPlane, farPlane);
    return true;
}

// The target is a fixed point in world space: a camera carried by its parent keeps turning towards
// it.
void Camera::lookAt(const Vec3& target, const Vec3& up) {
    hasLookAt_ = true;
    lookAtTarget_ = target;
    lookAtUp_ = up;
    invalidate();
}

void Camera::setViewport(const Rect& designRect) {
    hasViewport_ = designRect.size.width > 0 && designRect.size.height > 0;
    viewport_ = hasViewport_ ? designRect : Rect();
    invalidate();
}

void Camera::clearViewport() {
    setViewport(Rect());
}

void Camera::setFramesPlaneAhead(bool frames) {
    framesPlaneAhead_ = frames;
    invalidate();
}

bool Camera::viewportInDesign(Rect& out) const {
    // Framing takes precedence over a viewport that was set. A camera at or behind the plane
    // reports none, which means the whole area.
    if (framesPlaneAhead_ && type_ == Type::PERSPECTIVE) {
        const Vec3 eye = getNodeToWorldTransform().transformPoint(Vec3());
        if (!(eye.z > 0)) return false;
        // An eye 100 above the plane with a 60 degree view and aspect 2 sees about 115 by 231
        // units.
        const float height =
            2 * eye.z * std::tan(fieldOfView_ / 2 * std::numbers::pi_v<float> / 180.0f);
        const float width = height * aspect_;
        out = Rect(eye.x - width / 2, eye.y - height / 2, width, height);
        return true;
    }
    if (!hasViewport_) return false;
    out = viewport_;
    return true;
}

Mat4 Camera::getViewMatrix() const {
    const Mat4 world = getNodeToWorldTransform();
    if (!hasLookAt_) return world.inverse();
    // Only the node's position counts here; its own rotation is ignored once lookAt was called.
    return Mat4::lookAt(world.transformPoint(Vec3()), lookAtTarget_, lookAtUp_);
}

void Camera::onEnter() {
    Node::onEnter();
    registeredIn_ = getScene();
    if (registeredIn_) registeredIn_->addCamera(this);
}

void Camera::onExit() {
    // Uses the scene remembered in onEnter, so the camera leaves the same list it joined.
    if (registeredIn_) registeredIn_->removeCamera(this);
    registeredIn_ = nullptr;
    Node::onExit();
}

}  // namespace engine
