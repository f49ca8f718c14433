/*
 * Both factories allocate with nothrow new and give handOver the listener plus a flag that is
 * false when allocation failed.
 */
#include "platform/engine/event_listener.h"

#include <new>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
    return handOver(listener, listener != nullptr);
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new (std::nothrow) EventListenerKeyboard();
    return handOver(listener, listener != nullptr);
}

}  // namespace engine
