#pragma once

#include "platform/engine/geometry.h"

namespace engine {

// One finger (the mouse on the desktop). Locations are design coordinates,
// y up, the same space as a node's world space under the 2D cameras.
class Touch {
  public:
    Touch(int id, Vec2 location)
        : id_(id), start_(location), previous_(location), current_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return current_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return current_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = current_;
        current_ = location;
    }

  private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 current_;
};

// Passed to listener callbacks; a keyboard listener may stop it so that
// listeners behind it do not hear the key.
class Event {
  public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

  private:
    bool stopped_ = false;
};

}  // namespace engine
