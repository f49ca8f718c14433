#include "platform/engine/ref.h"

#include <vector>

namespace engine {

namespace {

std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

}  // namespace

void Ref::release() {
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) {
    pool().push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may free objects whose destructors create and autorelease
    // others; those wait for the next drain.
    std::vector<Ref*> objects;
    objects.swap(pool());
    for (Ref* object : objects) object->release();
}

}  // namespace engine
