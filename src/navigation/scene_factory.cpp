/*
 * Keeps one maker per destination, found by the enum's value, and opens scenes through them. A
 * maker has to be registered before its scene is asked for; an empty slot, a failing maker or a
 * value outside the table ends in a log line and null. Only a scene that was really made reaches
 * the director.
 */
#include "navigation/scene_factory.h"

#include <string>

#include "platform/engine/director.h"

namespace navigation {

namespace {

// Looked up by the enum's value, so the order has to follow Destination.
constexpr std::array<const char*, kDestinationCount> kNames = {
    "MENU", "MATCH", "MARKET", "DAILY_REWARD", "SETTINGS", "HELP", "REVIEW"};

template <std::size_t... I>
std::array<Maker<engine::Scene*(int)>, kDestinationCount> namedMakers(std::index_sequence<I...>) {
    // Maker has no default constructor, so every element is built in place, one per index in the
    // pack.
    return {Maker<engine::Scene*(int)>(std::string(kNames[I]) + " scene")...};
}

}  // namespace

const char* destinationName(Destination destination) {
    const auto index = static_cast<std::size_t>(destination);
    // A negative value becomes a huge index in the cast and is caught here too.
    return index < kNames.size() ? kNames[index] : "unknown destination";
}

SceneFactory& SceneFactory::getInstance() {
    static SceneFactory factory;
    return factory;
}

SceneFactory::SceneFactory()
    : makers_(namedMakers(std::make_index_sequence<kDestinationCount>{})) {}

std::size_t SceneFactory::indexOf(Destination destination) {
    return static_cast<std::size_t>(destination);
}

void SceneFactory::registerScene(Destination destination, SceneMaker make) {
    if (indexOf(destination) >= makers_.size()) {
        engine::log("scene factory: cannot register %s", destinationName(destination));
        return;
    }
    makers_[indexOf(destination)].set(std::move(make));
}

bool SceneFactory::isRegistered(Destination destination) const {
    return indexOf(destination) < makers_.size() && makers_[indexOf(destination)].isSet();
}

void SceneFactory::clear() {
    // Only the function goes; the name stays for later log lines.
    for (auto& maker : makers_) maker.set({});
}

engine::Scene* SceneFactory::create(Destination destination, int page) const {
    if (indexOf(destination) >= makers_.size()) {
        engine::log("scene factory: there is no scene for %s", destinationName(destination));
        return nullptr;
    }
    return makers_[indexOf(destination)].make(page);
}

bool SceneFactory::replaceScene(Destination destination, int page) const {
    engine::Scene* scene = create(destination, page);
    if (!scene) return false;
    engine::Director::getInstance().replaceScene(scene);
    return true;
}

}  // namespace navigation
