#pragma once
#include <utility>

namespace engine {

// The two-phase creation of engine objects: constructs T, runs its init(args...) and hands the
// object to the release pool; nullptr when init fails.
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
