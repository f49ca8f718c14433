#include "platform/engine/ui/particle_simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/services/random.h"

namespace engine {
namespace {

// A uniform draw in [-1, 1) scaled by the variance.
float vary(float variance) {
    if (variance == 0) return 0;
    return variance * (Random::uniformFloat() * 2.0f - 1.0f);
}

ParticleColor varyColor(const ParticleColor& base, const ParticleColor& variance) {
    return {std::clamp(base.r + vary(variance.r), 0.0f, 1.0f),
            std::clamp(base.g + vary(variance.g), 0.0f, 1.0f),
            std::clamp(base.b + vary(variance.b), 0.0f, 1.0f),
            std::clamp(base.a + vary(variance.a), 0.0f, 1.0f)};
}

}  // namespace

ParticleSimulation::ParticleSimulation(ParticleDescription description)
    : description_(std::move(description)) {
    restart();
}

double ParticleSimulation::firstBirthCarry() const {
    // The first particle is born the moment the emitter starts.
    return description_.emissionRate > 0 ? 1.0 / description_.emissionRate : 0.0;
}

void ParticleSimulation::restart() {
    elapsed_ = 0;
    emitCarry_ = firstBirthCarry();
    emitting_ = description_.maxParticles > 0 && description_.emissionRate > 0;
}

void ParticleSimulation::advance(float seconds) {
    if (!(seconds > 0)) return;
    for (Particle& particle : particles_) {
        move(particle, seconds, description_.gravityX, description_.gravityY);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.secondsLeft <= 0; });

    if (!emitting_) return;
    double window = seconds;
    if (!description_.emitsForever()) {
        window = std::clamp(description_.duration - elapsed_, 0.0, static_cast<double>(seconds));
    }
    emit(window, seconds);
    elapsed_ += seconds;
    if (!description_.emitsForever() && elapsed_ >= description_.duration) emitting_ = false;
}

void ParticleSimulation::emit(double window, double step) {
    const double interval = 1.0 / description_.emissionRate;
    // Births fall at whole intervals after the previous one; a particle born
    // inside the step has already lived the rest of it when the step ends.
    // Births that find the emitter full are lost rather than saved up.
    const double sinceLastBirth = emitCarry_ + window;
    // The tolerance keeps a birth that falls on the end of a step of float
    // seconds from slipping into the next step.
    const double births = std::floor(sinceLastBirth / interval + 1e-5);
    const double room = description_.maxParticles - static_cast<double>(particles_.size());
    const int kept = static_cast<int>(std::clamp(births, 0.0, room));
    for (int i = 0; i < kept; ++i) {
        const double age = sinceLastBirth - interval * (i + 1) + (step - window);
        Particle particle = spawn();
        move(particle, static_cast<float>(std::max(age, 0.0)), description_.gravityX,
             description_.gravityY);
        if (particle.secondsLeft > 0) particles_.push_back(particle);
    }
    emitCarry_ = std::max(0.0, sinceLastBirth - births * interval);
}

Particle ParticleSimulation::spawn() const {
    const ParticleDescription& d = description_;
    Particle p;
    p.x = vary(d.sourceVarianceX);
    p.y = vary(d.sourceVarianceY);

    const float radians = (d.angle + vary(d.angleVariance)) * std::numbers::pi_v<float> / 180.0f;
    const float speed = d.speed + vary(d.speedVariance);
    p.velocityX = std::cos(radians) * speed;
    p.velocityY = std::sin(radians) * speed;

    p.secondsLeft = std::max(0.0f, d.lifespan + vary(d.lifespanVariance));
    const float life = std::max(p.secondsLeft, 1e-6f);

    p.color = varyColor(d.startColor, d.startColorVariance);
    p.colorPerSecond = {(d.endColor.r - p.color.r) / life, (d.endColor.g - p.color.g) / life,
                        (d.endColor.b - p.color.b) / life, (d.endColor.a - p.color.a) / life};

    p.size = std::max(0.0f, d.startSize + vary(d.startSizeVariance));
    p.sizePerSecond = d.endSize < 0 ? 0.0f : (d.endSize - p.size) / life;

    p.rotation = d.startSpin;
    p.rotationPerSecond = (d.endSpin - d.startSpin) / life;
    return p;
}

void ParticleSimulation::move(Particle& p, float seconds, float gravityX, float gravityY) {
    const float step = std::min(seconds, std::max(p.secondsLeft, 0.0f));
    p.secondsLeft -= seconds;
    // Exact motion under constant gravity, so the path does not depend on
    // how the clock is cut into steps.
    p.x += (p.velocityX + 0.5f * gravityX * step) * step;
    p.y += (p.velocityY + 0.5f * gravityY * step) * step;
    p.velocityX += gravityX * step;
    p.velocityY += gravityY * step;
    p.color.r = std::clamp(p.color.r + p.colorPerSecond.r * step, 0.0f, 1.0f);
    p.color.g = std::clamp(p.color.g + p.colorPerSecond.g * step, 0.0f, 1.0f);
    p.color.b = std::clamp(p.color.b + p.colorPerSecond.b * step, 0.0f, 1.0f);
    p.color.a = std::clamp(p.color.a + p.colorPerSecond.a * step, 0.0f, 1.0f);
    p.size = std::max(0.0f, p.size + p.sizePerSecond * step);
    p.rotation += p.rotationPerSecond * step;
}

}  // namespace engine
