/*
 * Turns a picture's name into a drawing: the name is cut into strip and frame, looked up in the
 * two rule tables, and the resulting Subject is handed to the drawer its family selects. load()
 * has to succeed before anything is drawn, because it fills both tables and checks the families
 * named in them. The drawing methods are const, so one loaded Artist can serve many painters in
 * turn.
 */
#include "Artist.h"

#include <cctype>

#include "Drawers.h"
#include "engine/platform/FileUtils.h"

namespace assets {

namespace {

// Each unbroken run of digits becomes one number, so "crab_12_0003" gives 12 and 3, and a name
// without digits gives an empty list. A run has to fit in an int.
std::vector<int> numbersIn(const std::string& name) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < name.size();) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
            ++i;
            continue;
        }
        int value = 0;
        for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
            value = value * 10 + (name[i] - '0');
        numbers.push_back(value);
    }
    return numbers;
}

std::string joined(const std::vector<std::string>& words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) out += (out.empty() ? "" : " ") + words[i];
    return out;
}

bool readTable(const std::string& path, const std::string& name, RuleTable& table, std::string& error) {
    bool read = false;
    const std::string text = engine::FileUtils::getInstance()->getFileData(path, &read);
    if (!read) error = "cannot read " + path;
    return read && table.parse(text, name, error);
}

}  // namespace

FrameOf frameOf(const std::string& file) {
    const bool png = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
    const std::string name = png ? file.substr(0, file.size() - 4) : file;
    const std::size_t n = name.size();
    // Strips are far shorter than 1000 frames, so their numbers start with 0: "petName_1001" is a name.
    bool numbered = n > 5 && name[n - 5] == '_' && name[n - 4] == '0';
    // For a name under four characters n - 4 wraps round to a huge value, but numbered is already
    // false then, so nothing is indexed with it.
    for (std::size_t i = n - 4; numbered && i < n; ++i) numbered = std::isdigit(static_cast<unsigned char>(name[i]));
    if (numbered) return FrameOf{name.substr(0, n - 5), std::stoi(name.substr(n - 4))};
    return FrameOf{name, 0};
}

bool Artist::load(const std::string& folder, std::string& error) {
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    if (!readTable(dir + "families.txt", "families.txt", families_, error) ||
        !readTable(dir + "labels.txt", "labels.txt", labels_, error))
        return false;
    // Checking the table's families here lets draw() call what drawerFor() returns without testing
    // it.
    for (const Rule& rule : families_.rules())
        if (!drawerFor(rule.words[0])) {
            error = "families.txt line " + std::to_string(rule.line) + ": no family \"" + rule.words[0] + "\"";
            return false;
        }
    return true;
}

Subject Artist::subject(const std::string& name, int width, int height, std::string* family) const {
    Subject s;
    s.name = name;
    s.width = width;
    s.height = height;
    s.numbers = numbersIn(name);
    const Rule* rule = families_.find(name, width, height);
    // The first word is the family, so the style starts at the second: "enemy red big" gives "red
    // big".
    if (rule) s.style = joined(rule->words, 1);
    if (family) *family = rule ? rule->words[0] : "panel";
    if (const Rule* label = labels_.find(name)) {
        s.label = joined(label->words, 0);
        const std::size_t at = s.label.find("{n}");
        if (at != std::string::npos) s.label.replace(at, 3, std::to_string(s.number()));
    }
    return s;
}

void Artist::draw(Painter& painter, const std::string& file, int frames) const {
    const FrameOf f = frameOf(file);
    std::string family;
    // The lookup uses the strip's name without the frame number, so all frames of a strip at one
    // size share a rule.
    Subject s = subject(f.strip, painter.width(), painter.height(), &family);
    s.frame = f.frame;
    s.frames = frames;
    drawerFor(family)(painter, s);
}

void Artist::drawStrip(Painter& painter, const DigitStrip& strip) const {
    Subject s = subject(strip.key, strip.glyphWidth, strip.glyphHeight);
    // In ASCII '/' comes just before '0', so a strip starting at '/' gets the eleven glyphs
    // "/0123456789".
    for (char c = strip.first; c <= '9'; ++c) s.glyphs += c;
    s.width = painter.width();
    drawDigits(painter, s);
}

}  // namespace assets
