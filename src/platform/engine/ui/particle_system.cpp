/*
 * Ties a particle simulation to a scene node: init parses the description and builds the
 * simulation, a scheduled tick advances it, and draw turns the live particles into one batch of
 * textured quads. The tick starts when the node enters the scene and drops itself once the
 * simulation has finished, so a reset has to schedule it again. The simulation pointer stays null
 * when the description is unusable, and the methods that use it check for that first.
 */
#include "platform/engine/ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/engine/render_queue.h"
#include "platform/engine/texture_cache.h"
#include "platform/engine/ui/companion_file.h"
#include "platform/engine/ui/particle_simulation.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine {
namespace {

const char* const kTickKey = "particleTick";

// Clamping comes before the cast because a byte can't hold more than 255. A fraction of 0.5 at
// scale 255 is 127.5 and rounds to 128.
std::uint8_t channel(float fraction, float scale) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction * scale, 0.0f, 255.0f)));
}

}  // namespace

// Defined here because the unique_ptr member needs the complete ParticleSimulation type, which the
// header only forward-declares.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) ParticleSystem();
    return handOver(system, system && system->init(plistFile));
}

bool ParticleSystem::init(const std::string& plistFile) {
    if (!Node::init()) return false;
    const std::string text = FileUtils::getInstance().getStringFromFile(plistFile);
    // Remains the logged reason when the text is empty, as the parser is then skipped.
    std::string error = "missing or empty";
    const auto description = text.empty() ? std::nullopt : parseParticleDescription(text, error);
    if (!description) {
        log("particle file %s unusable: %s", plistFile.c_str(), error.c_str());
        return true;
    }
    texture_ = TextureCache::getInstance().addImage(
        companionFile(plistFile, description->textureFileName));
    simulation_ = std::make_unique<ParticleSimulation>(*description);
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    wake();
}

void ParticleSystem::wake() {
    if (!isScheduled(kTickKey)) schedule([this](float seconds) { tick(seconds); }, 0, kTickKey);
}

// The simulation is left as it is, so an emitter that enters a scene again carries on where it
// stopped.
void ParticleSystem::onExit() {
    unschedule(kTickKey);
    Node::onExit();
}

void ParticleSystem::stopSystem() {
    if (simulation_) simulation_->stopEmitting();
}

void ParticleSystem::resetSystem() {
    if (!simulation_) return;
    simulation_->restart();
    // The tick may have dropped itself after the last particle died. Outside the running scene,
    // onEnter schedules it instead.
    if (isRunning()) wake();
}

bool ParticleSystem::isActive() const {
    return simulation_ && simulation_->isEmitting();
}

int ParticleSystem::getParticleCount() const {
    return simulation_ ? static_cast<int>(simulation_->particles().size()) : 0;
}

void ParticleSystem::tick(float seconds) {
    if (simulation_) {
        // Read before advancing: when the last particle dies in this step, one more redraw is
        // needed to clear it from the screen.
        const bool wasShowing = !simulation_->particles().empty();
        simulation_->advance(seconds);
        if (wasShowing || !simulation_->particles().empty()) invalidate();
    }
    if (simulation_ && !simulation_->isFinished()) return;
    // Finished: nothing moves any more, so the emitter stops ticking.
    unschedule(kTickKey);
    if (autoRemove_ && getParent()) {
        // The parent may hold the last reference, so this one keeps the object alive until the
        // function returns.
        RefPtr<ParticleSystem> keep(this);
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(RenderQueue& queue, const Mat4& transform) {
    if (!simulation_ || !texture_ || simulation_->particles().empty()) return;
    const auto& particles = simulation_->particles();
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles.size() * 4);
    indices.reserve(particles.size() * 6);
    // Corners of a unit square, counter-clockwise from the bottom left, with
    // their texture coordinates (v runs down the picture).
    static const float kCorners[4][4] = {
        {-0.5f, -0.5f, 0, 1}, {0.5f, -0.5f, 1, 1}, {0.5f, 0.5f, 1, 0}, {-0.5f, 0.5f, 0, 0}};
    for (const Particle& p : particles) {
        // Spin is clockwise but the rotation below turns counter-clockwise, hence the minus. Size
        // is folded into c and s: with size 10 and no spin, the bottom left corner lands 5 left of
        // and 5 below the particle's centre.
        const float radians = -p.rotation * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians) * p.size;
        const float s = std::sin(radians) * p.size;
        const Color4B color{channel(p.color.r, tint.r), channel(p.color.g, tint.g),
                            channel(p.color.b, tint.b), channel(p.color.a, 255.0f * opacity)};
        const int first = static_cast<int>(vertices.size());
        for (const auto& corner : kCorners) {
            DrawVertex v;
            v.position =
                Vec3(p.x + corner[0] * c - corner[1] * s, p.y + corner[0] * s + corner[1] * c, 0);
            v.color = color;
            v.u = corner[2];
            v.v = corner[3];
            vertices.push_back(v);
        }
        // Two triangles share the diagonal between corners 0 and 2. The second particle's indices
        // are 4, 5, 6, 4, 6, 7.
        for (int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(first + offset);
    }
    const BlendMode blend =
        simulation_->description().additive ? BlendMode::Additive : BlendMode::Alpha;
    queue.addTriangles(texture_.get(), vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()), transform,
                       getGlobalZOrder(), blend);
}

}  // namespace engine
