#pragma once
// Draws the pack's pictures. The family table (assets/families.txt) picks each picture's
// drawer from its key, file and size; a name no rule covers is drawn as a panel. The label
// table (assets/labels.txt) gives the words a control carries; "{n}" in them stands for the
// first number of the name.
#include <string>

#include "Manifest.h"
#include "Painter.h"
#include "RuleTable.h"
#include "Subject.h"

namespace assets {

// "crab_1_0001.png" is frame 1 of "crab_1"; a name without a four-digit frame number from
// 0000 to 0999 ("petName_1001.png") is frame 0 of itself. The ".png" is dropped.
struct FrameOf {
    std::string strip;
    int frame = 0;
};
FrameOf frameOf(const std::string& file);

class Artist {
public:
    // Reads the tables in the folder. False with a message when one is missing, cannot be
    // read or names a family no drawer draws.
    bool load(const std::string& folder, std::string& error);

    // What the tables say of a name at a size; the family is "panel" when no rule covers it.
    Subject subject(const std::string& name, int width, int height, std::string* family = nullptr) const;

    // A picture or a frame of a strip of `frames` frames, named as in frameOf().
    void draw(Painter& painter, const std::string& file, int frames = 1) const;
    void drawStrip(Painter& painter, const DigitStrip& strip) const;

private:
    RuleTable families_, labels_;
};

}  // namespace assets
