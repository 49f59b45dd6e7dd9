#pragma once
// The asset manifest: every picture, sprite sheet, digit strip, sound and text key of the
// game's asset pack, one per line. The packer draws placeholders from it, and the tests check
// the pack and the code against it.
//
//   image  <key> <file.png> <w>x<h>          picture named by an image key
//   file   <file.png> <w>x<h>                picture the code names by its file
//   digits <key> <file.png> <w>x<h> <char>   digit strip: glyph size, first character (up to '9')
//   sheet  <key|-> <sheet.plist>             sprite sheet (texture beside it, same stem, .png)
//   frame  <name.png> <w>x<h>                frame of the sheet above
//   frames <prefix> <count> <w>x<h>          <prefix>_0000.png ... of the sheet above
//   particle <key> <file.plist> <seconds>     burst that emits for that long, then ends (its dot
//                                            texture beside it, same stem, .png)
//   sound  <file> <seconds> <hz>             effect (.wav or .mp3): made by its recipe in sounds.txt,
//                                            else a tone of this length and pitch
//   music  <file> <seconds> <hz>             background music (.mp3)
//   text   <key>                             key of the language table
// '#' starts a comment.
#include <string>
#include <vector>

namespace assets {

struct Picture {
    std::string key;  // empty for a picture named by its file
    std::string file;
    int width = 0, height = 0;
};

struct DigitStrip {
    std::string key, file;
    int glyphWidth = 0, glyphHeight = 0;
    char first = '0';
    int glyphCount() const { return '9' - first + 1; }
};

struct Frame {
    std::string name;
    int width = 0, height = 0;
};

struct Sheet {
    std::string key;  // empty for a sheet named by its file
    std::string plist;
    std::vector<Frame> frames;
    std::string texture() const;
};

struct Particle {
    std::string key, plist;
    float seconds = 0;
    std::string texture() const;
};

struct Sound {
    std::string file;
    float seconds = 0;
    int hz = 0;
    bool music = false;
};

struct Manifest {
    std::vector<Picture> pictures;
    std::vector<DigitStrip> digits;
    std::vector<Sheet> sheets;
    std::vector<Particle> particles;
    std::vector<Sound> sounds;
    std::vector<std::string> texts;

    // Every key of the image table the manifest expects: pictures, strips, sheets, particles.
    std::vector<std::string> imageKeys() const;
    // Every frame of every sheet.
    std::vector<std::string> frameNames() const;
};

// False with a message naming the line when the text is not a valid manifest.
bool parseManifest(const std::string& text, Manifest& out, std::string& error);

}  // namespace assets
