#pragma once
// HeldList<T>: the elements of a list, each held by one reference for the life of the HeldList,
// so that a pass over them survives removals made by the pass (nothing is freed or skipped).
// Passes like these run every frame, so the storage is handed on to the next HeldList of the
// same type instead of being freed; a pass nested in another takes a second one. Frame thread
// only.
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class HeldList {
public:
    // From a list of pointers or RefPtrs to T, or to a base of T whose elements are all Ts.
    template <class List>
    explicit HeldList(const List& list) {
        std::vector<std::vector<RefPtr<T>>>& free = spare();
        if (!free.empty()) {
            objects_ = std::move(free.back());
            free.pop_back();
        }
        objects_.reserve(list.size());
        for (const auto& element : list) objects_.emplace_back(static_cast<T*>(pointer(element)));
    }
    ~HeldList() {
        objects_.clear();
        spare().push_back(std::move(objects_));
    }
    HeldList(const HeldList&) = delete;
    HeldList& operator=(const HeldList&) = delete;

    typename std::vector<RefPtr<T>>::const_iterator begin() const { return objects_.begin(); }
    typename std::vector<RefPtr<T>>::const_iterator end() const { return objects_.end(); }

private:
    template <class U>
    static U* pointer(U* element) {
        return element;
    }
    template <class U>
    static U* pointer(const RefPtr<U>& element) {
        return element.get();
    }
    static std::vector<std::vector<RefPtr<T>>>& spare() {
        // Never destroyed, so a pass run by a destructor at exit still finds it.
        static auto* buffers = new std::vector<std::vector<RefPtr<T>>>;
        return *buffers;
    }

    std::vector<RefPtr<T>> objects_;
};

}  // namespace engine
