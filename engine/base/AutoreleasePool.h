#pragma once
#include <vector>

namespace engine {

class Ref;

// The release pool drained once per frame, after drawing.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object) { objects_.push_back(object); }
    // Releases every pooled reference; objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;  // kept between drains, so a frame's drain allocates nothing
};

}  // namespace engine
