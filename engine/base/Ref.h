#pragma once
#include <atomic>
#include <cassert>
#include <cstddef>
#include <utility>

namespace engine {

// Reference-counted base of every engine object. A new object holds one reference;
// autorelease() hands that reference to the frame's release pool, which drops it when
// the frame ends, so an object nobody retained in between goes away then.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++references_; }
    // Inline, as retain is: the frame loop releases more than a million times a minute.
    void release() {
        assert(references_ > 0 && "released more often than retained");
        if (--references_ == 0) delete this;
    }
    Ref* autorelease();
    unsigned referenceCount() const { return references_; }
    // How many engine objects exist now; a count that keeps rising over a long run is a leak.
    static std::size_t liveObjects() { return live_.load(std::memory_order_relaxed); }

protected:
    Ref() { live_.fetch_add(1, std::memory_order_relaxed); }
    virtual ~Ref() { live_.fetch_sub(1, std::memory_order_relaxed); }

private:
    unsigned references_ = 1;
    static std::atomic<std::size_t> live_;
};

// Holds one reference for its lifetime; the RAII way for engine code to keep a target
// alive across a callback that may remove it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_) object_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }
    bool operator!=(const T* other) const { return object_ != other; }

private:
    T* object_ = nullptr;
};

// A new T whose first reference goes straight to the returned RefPtr: nothing left to release.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> held(new T(std::forward<Args>(args)...));
    held->release();
    return held;
}

}  // namespace engine
