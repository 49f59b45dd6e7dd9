#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

std::atomic<std::size_t> Ref::live_{0};

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    // Never destroyed: objects still pooled when the process exits stay reachable, like
    // every other process-lifetime singleton, instead of dangling after static destruction.
    static AutoreleasePool* pool = new AutoreleasePool;
    return *pool;
}

void AutoreleasePool::drain() {
    // A drain started by a release below finds nothing: its objects wait for the next drain.
    if (!draining_.empty()) return;
    draining_.swap(objects_);
    for (Ref* object : draining_) object->release();
    draining_.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* pooled : objects_)
        if (pooled == object) return true;
    return false;
}

}  // namespace engine
