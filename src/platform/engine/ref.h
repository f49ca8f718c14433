#pragma once

#include <new>
#include <utility>

namespace engine {

// Intrusive reference counting for everything the scene graph shares
// (nodes, actions, listeners, sprite frames).
//
// The create-and-hand-over pattern: `create` returns an object with one
// reference that belongs to the autorelease pool. Whoever keeps the object
// (a parent in addChild, the action manager in runAction) retains it; the
// pool drops its reference at the end of the frame, so an object nobody kept
// is freed then.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++referenceCount_; }
    // Frees the object when the last reference goes.
    void release();
    // Hands one reference to the pool; returns this for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

  protected:
    Ref() = default;
    virtual ~Ref() = default;

  private:
    unsigned referenceCount_ = 1;
};

// Drops the pool's references; the director drains it after every frame.
class AutoreleasePool {
  public:
    static void add(Ref* object);
    static void drain();
};

// Finishes a create: the object goes to the pool when it initialised, and
// is freed (null returned) when it did not.
template <class T>
T* handOver(T* object, bool initialised) {
    if (!object) return nullptr;
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Constructs T, runs init with the arguments and hands the object to the
// pool; null (and nothing leaked) when init fails.
template <class T, class... Args>
T* createInitialised(Args&&... args) {
    T* object = new (std::nothrow) T();
    return handOver(object, object && object->init(std::forward<Args>(args)...));
}

// An owning handle for engine code that keeps a Ref (children, running
// actions, registered listeners).
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {  // NOLINT: implicit by design, like a raw pointer
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~RefPtr() {
        if (p_) p_->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const T* other) const { return p_ == other; }

  private:
    T* p_ = nullptr;
};

}  // namespace engine
