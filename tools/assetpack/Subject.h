#pragma once
// What a drawer is asked to draw: one picture or one frame of an animation strip, with what
// its key and the tables say about it.
#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Subject {
    std::string name;  // the key, or the file or frame name without ".png" and frame number
    int width = 0, height = 0;
    std::string style;          // the family rule's words after the family, joined by spaces
    std::string label;          // the words the label table gives the name
    std::vector<int> numbers;   // the numbers in the name, in order ("b_fire_03_02" gives 3, 2)
    int frame = 0, frames = 1;  // the frame of its strip
    std::string glyphs;         // a digit strip's characters, one a cell

    int number(std::size_t i = 0, int otherwise = 0) const { return i < numbers.size() ? numbers[i] : otherwise; }
    // 0 at the first frame, moving towards 1 at the last.
    double phase() const { return frames > 1 ? double(frame) / frames : 0; }
    // A number of its own for the name, to vary details.
    uint32_t seed() const {
        uint32_t hash = 2166136261u;  // FNV-1a
        for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
        return hash;
    }
};

}  // namespace assets
