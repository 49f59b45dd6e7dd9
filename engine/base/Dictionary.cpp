/*
 * Stores entries in a vector that keeps their order, with a hash map from key to vector position
 * for lookup. The two must change together: each position in the map has to lead to the entry with
 * that key. Values are retained on the way in and released only once both containers agree again.
 * The typed getters filter the result of objectForKey with dynamic_cast.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/support/PlistReader.h"

namespace engine {

Dictionary::~Dictionary() { removeAllObjects(); }

Dictionary* Dictionary::create() {
    auto* dictionary = new Dictionary;
    dictionary->autorelease();
    return dictionary;
}

Dictionary* Dictionary::createWithContentsOfFile(const std::string& path) {
    return plist::adoptRoot<Dictionary>(plist::readFile(path));
}

Dictionary* Dictionary::createWithData(const char* bytes, std::size_t length) {
    return plist::adoptRoot<Dictionary>(plist::readData(bytes, length));
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : entries_[found->second].second;
}

String* Dictionary::valueForKey(const std::string& key) const {
    // Created on first use and not released here; every miss returns this same object, so a change
    // made to it would show in all later misses.
    static String* const empty = new String;
    auto* text = dynamic_cast<String*>(objectForKey(key));
    return text ? text : empty;
}

Array* Dictionary::arrayForKey(const std::string& key) const { return dynamic_cast<Array*>(objectForKey(key)); }

Dictionary* Dictionary::dictionaryForKey(const std::string& key) const {
    return dynamic_cast<Dictionary*>(objectForKey(key));
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) return;
    // Retained before the old value is released, so setting the same object again under its key
    // cannot free it.
    object->retain();
    const auto found = index_.find(key);
    if (found == index_.end()) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, object);
        return;
    }
    Ref* previous = std::exchange(entries_[found->second].second, object);
    previous->release();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    const std::size_t position = found->second;
    Ref* removed = entries_[position].second;
    index_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the gap moved down by one, so their positions are rewritten: removing b from
    // a, b, c takes c from 2 to 1.
    for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    removed->release();
}

void Dictionary::removeAllObjects() {
    // Releasing can run destructors that touch this dictionary; empty it first.
    std::vector<Entry> released;
    released.swap(entries_);
    index_.clear();
    for (Entry& entry : released) entry.second->release();
}

}  // namespace engine
