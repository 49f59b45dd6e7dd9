#pragma once
#include <utility>

namespace engine {

// The end of a two-phase creation: the new object goes to the release pool when its init
// succeeded, and is released (nullptr returned) when it failed. For classes whose init has
// another name or whose constructor is not public.
template <class T>
T* finishCreate(T* object, bool initialised) {
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The two-phase creation of engine objects: constructs T, runs its init(args...) and hands the
// object to the release pool; nullptr when init fails.
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* object = new T();
    return finishCreate(object, object->init(std::forward<Args>(args)...));
}

}  // namespace engine
