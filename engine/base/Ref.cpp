#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

std::atomic<std::size_t> Ref::live_{0};

void Ref::release() {
    assert(references_ > 0 && "released more often than retained");
    if (--references_ == 0) delete this;
}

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
    std::vector<Ref*> pending;
    pending.swap(objects_);
    for (Ref* object : pending) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* pooled : objects_)
        if (pooled == object) return true;
    return false;
}

}  // namespace engine
