#pragma once
#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <map>
#include <unordered_set>

// Free battle objects of one type, kept per pool id as a queue: the object that waited longest
// is handed out first. The pool holds one reference to each free object.
template <class Key, class T>
class ObjectPool;

template <class Key, class T>
class ObjectPool<Key, T*> {
public:
    // The first free object of the id, handed over as a new object would be (the caller adds it
    // to a parent); null when there is none.
    T* dequeueResuableObjectWithIdentifier(Key id) {
        auto found = m_free.find(id);
        if (found == m_free.end() || found->second->count() == 0) return nullptr;
        engine::Array* queue = found->second.get();
        T* object = static_cast<T*>(queue->objectAtIndex(0));
        object->retain();
        queue->removeObjectAtIndex(0);
        m_waiting.erase(object);
        object->autorelease();
        return object;
    }

    // Appends the object to the id's queue. A null object, or one already waiting in the pool,
    // is ignored: handing one node out twice would give it two parents.
    void addObject(T* object, Key id) {
        if (!object || !m_waiting.insert(object).second) return;
        engine::RefPtr<engine::Array>& queue = m_free[id];
        if (!queue) queue = engine::Array::create();
        queue->addObject(object);
    }

    // Free objects under all ids.
    std::size_t freeCount() const {
        std::size_t total = 0;
        for (const auto& entry : m_free) total += entry.second->count();
        return total;
    }

private:
    std::map<Key, engine::RefPtr<engine::Array>> m_free;
    // Every free object under any id: a shot goes back to the pool many times a second, and
    // looking through every queue for it each time cost more than the rest of its return.
    std::unordered_set<const T*> m_waiting;
};
