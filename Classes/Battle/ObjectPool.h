#pragma once
#include "engine/base/Ref.h"

#include <deque>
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
        if (found == m_free.end() || found->second.empty()) return nullptr;
        // A queue and not an array: a shot is handed out many times a second from hundreds.
        T* object = static_cast<T*>(found->second.front().get());
        object->retain();
        found->second.pop_front();
        m_waiting.erase(object);
        object->autorelease();
        return object;
    }

    // Appends the object to the id's queue. A null object, or one already waiting in the pool,
    // is ignored: handing one node out twice would give it two parents.
    void addObject(T* object, Key id) {
        if (!object || !m_waiting.insert(object).second) return;
        m_free[id].emplace_back(object);
    }

    // Free objects under all ids.
    std::size_t freeCount() const {
        std::size_t total = 0;
        for (const auto& entry : m_free) total += entry.second.size();
        return total;
    }

private:
    std::map<Key, std::deque<engine::RefPtr<engine::Ref>>> m_free;
    // Every free object under any id: a shot goes back to the pool many times a second, and
    // looking through every queue for it each time cost more than the rest of its return.
    std::unordered_set<const T*> m_waiting;
};
