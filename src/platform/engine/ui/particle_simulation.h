#pragma once

#include <vector>

#include "platform/engine/ui/particle_description.h"

namespace engine {

// One live particle, in the emitter's own coordinates.
struct Particle {
    float x = 0, y = 0;
    float velocityX = 0, velocityY = 0;
    ParticleColor color, colorPerSecond{0, 0, 0, 0};
    float size = 0, sizePerSecond = 0;
    float rotation = 0, rotationPerSecond = 0;  // degrees, clockwise
    float secondsLeft = 0;
};

// The emitter's maths without any drawing: emission at the described rate
// for the described duration, then motion under gravity and the colour,
// size and spin ramps over each particle's life. Advancing by one long step
// or many short ones gives the same number of particles, each born at its
// own instant inside the step.
class ParticleSimulation {
  public:
    explicit ParticleSimulation(ParticleDescription description);

    void advance(float seconds);
    void stopEmitting() { emitting_ = false; }
    // Starts emitting afresh; particles already out keep flying.
    void restart();

    bool isEmitting() const { return emitting_; }
    // Done emitting and every particle has died.
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleDescription& description() const { return description_; }

  private:
    Particle spawn() const;
    static void move(Particle& particle, float seconds, float gravityX, float gravityY);
    // Births during the first `window` seconds of a step of `step` seconds.
    void emit(double window, double step);
    double firstBirthCarry() const;

    ParticleDescription description_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double emitCarry_ = 0;  // seconds since the last birth
    bool emitting_ = true;
};

}  // namespace engine
