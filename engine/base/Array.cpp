/*
 * Keeps a list of retained pointers: adding or inserting takes one reference, and removal gives it
 * back only after the pointer has left the list, so code run by a release sees the list already
 * updated. Null is ignored on the way in, and an index past the end reads as null or removes
 * nothing. The plist factories pass the reader's result through adoptRoot.
 */
#include "engine/base/Array.h"

#include <algorithm>

#include "engine/support/PlistReader.h"

namespace engine {

Array::~Array() { removeAllObjects(); }

Array* Array::create() {
    auto* array = new Array;
    array->autorelease();
    return array;
}

Array* Array::createWithContentsOfFile(const std::string& path) {
    return plist::adoptRoot<Array>(plist::readFile(path));
}

Array* Array::createWithData(const char* bytes, std::size_t length) {
    return plist::adoptRoot<Array>(plist::readData(bytes, length));
}

Ref* Array::objectAtIndex(std::size_t index) const { return index < objects_.size() ? objects_[index] : nullptr; }

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) < objects_.size(); }

std::size_t Array::indexOfObject(const Ref* object) const {
    return static_cast<std::size_t>(std::find(objects_.begin(), objects_.end(), object) - objects_.begin());
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    objects_.push_back(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object) return;
    object->retain();
    // An index past the end is clamped: inserting at 9 into a list of 3 appends at 3.
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(std::min(index, objects_.size())), object);
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= objects_.size()) return;
    Ref* object = objects_[index];
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
}

// An absent object gets an index equal to the count, which removeObjectAtIndex turns away.
void Array::removeObject(Ref* object) { removeObjectAtIndex(indexOfObject(object)); }

void Array::removeAllObjects() {
    // Releasing can run destructors that touch this array; empty it first.
    std::vector<Ref*> released;
    released.swap(objects_);
    for (Ref* object : released) object->release();
}

}  // namespace engine
