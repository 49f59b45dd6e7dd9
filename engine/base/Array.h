#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// An ordered list of engine objects; holds one reference to each element. Shared
// arrays are changed in place, so every holder sees the change.
class Array : public Ref {
public:
    Array() = default;
    ~Array() override;

    static Array* create();
    // The root array of a property list, or null when the file or data holds none.
    static Array* createWithContentsOfFile(const std::string& path);
    static Array* createWithData(const char* bytes, std::size_t length);

    std::size_t count() const { return objects_.size(); }
    // Null when the index is out of range.
    Ref* objectAtIndex(std::size_t index) const;
    Ref* lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }
    bool containsObject(const Ref* object) const;
    // The first index of the object, or count() when absent.
    std::size_t indexOfObject(const Ref* object) const;

    void addObject(Ref* object);
    void insertObject(Ref* object, std::size_t index);
    void removeObjectAtIndex(std::size_t index);
    // Removes the first occurrence.
    void removeObject(Ref* object);
    void removeAllObjects();

    const std::vector<Ref*>& data() const { return objects_; }
    std::vector<Ref*>::const_iterator begin() const { return objects_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return objects_.end(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
