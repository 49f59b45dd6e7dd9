/*
 * Reads the asset manifest from text into lists of pictures, strips, sheets, particles, sounds and
 * text keys. parseManifest splits each line into words, chooses a branch by the first word and the
 * word count, and stops at the first line it cannot read. Frames attach to the latest sheet, so
 * line order matters. The other methods derive texture paths, image keys and frame names from the
 * filled lists.
 */
#include "Manifest.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace assets {

namespace {

bool parseSize(const std::string& text, int& width, int& height) {
    char tail = 0;
    // The extra %c catches trailing characters: "64x32" converts two items and passes, "64x32a"
    // converts three and fails.
    return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0;
}

bool parseNumber(const std::string& text, float& value) {
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // The number must use up the whole text, so "0.5s" fails, as do zero and negative values.
    return !text.empty() && *end == '\0' && value > 0;
}

std::string frameName(const std::string& prefix, int index) {
    // Sixteen characters hold even the largest int: underscore, ten digits, ".png" and the final
    // null.
    char number[16];
    std::snprintf(number, sizeof number, "_%04d.png", index);
    return prefix + number;
}

std::string pngBeside(const std::string& plist) {
    // "burst.plist" becomes "burst.png"; a name without a dot just gains the ending.
    const auto dot = plist.find_last_of('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

}  // namespace

std::string Sheet::texture() const { return pngBeside(plist); }

std::string Particle::texture() const { return pngBeside(plist); }

std::vector<std::string> Manifest::imageKeys() const {
    std::vector<std::string> keys;
    for (const Picture& picture : pictures)
        if (!picture.key.empty()) keys.push_back(picture.key);
    for (const DigitStrip& strip : digits) keys.push_back(strip.key);
    for (const Sheet& sheet : sheets)
        if (!sheet.key.empty()) keys.push_back(sheet.key);
    for (const Particle& particle : particles) keys.push_back(particle.key);
    return keys;
}

std::vector<std::string> Manifest::frameNames() const {
    std::vector<std::string> names;
    for (const Sheet& sheet : sheets)
        for (const Frame& frame : sheet.frames) names.push_back(frame.name);
    return names;
}

bool parseManifest(const std::string& text, Manifest& out, std::string& error) {
    // Starts from empty, so nothing survives from an earlier use. After a failure out may hold
    // part of the manifest, so use it only when the result is true.
    out = Manifest();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto hash = line.find('#');
        // Cuts from the first '#', even inside a word, so no name can contain one.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string word; in >> word;) w.push_back(word);
        // Blank lines are skipped but still counted, which keeps the number in the error message
        // right.
        if (w.empty()) continue;

        const std::string& kind = w[0];
        // Stays false for an unknown kind, a wrong word count or a frame before any sheet.
        bool ok = false;
        if (kind == "image" && w.size() == 4) {
            Picture p{w[1], w[2]};
            ok = parseSize(w[3], p.width, p.height);
            out.pictures.push_back(p);
        } else if (kind == "file" && w.size() == 3) {
            Picture p{"", w[1]};
            ok = parseSize(w[2], p.width, p.height);
            out.pictures.push_back(p);
        } else if (kind == "digits" && w.size() == 5) {
            DigitStrip d{w[1], w[2]};
            // Anything but a single character becomes 0, which the range check below refuses. A
            // first character of '.' gives 12 glyphs, '.' to '9'.
            d.first = w[4].size() == 1 ? w[4][0] : 0;
            ok = parseSize(w[3], d.glyphWidth, d.glyphHeight) && d.first >= ' ' && d.first <= '9';
            out.digits.push_back(d);
        } else if (kind == "sheet" && w.size() == 3) {
            // "-" is stored as an empty key, which imageKeys leaves out.
            out.sheets.push_back(Sheet{w[1] == "-" ? "" : w[1], w[2], {}});
            ok = true;
        } else if (kind == "frame" && w.size() == 3 && !out.sheets.empty()) {
            Frame f{w[1]};
            ok = parseSize(w[2], f.width, f.height);
            out.sheets.back().frames.push_back(f);
        } else if (kind == "frames" && w.size() == 4 && !out.sheets.empty()) {
            // atoi returns 0 for a word that is not a number, and the count check then rejects the
            // line.
            const int count = std::atoi(w[2].c_str());
            Frame f;
            ok = count > 0 && parseSize(w[3], f.width, f.height);
            for (int i = 0; ok && i < count; ++i) {
                f.name = frameName(w[1], i);
                out.sheets.back().frames.push_back(f);
            }
        } else if (kind == "particle" && w.size() == 4) {
            Particle p{w[1], w[2]};
            ok = parseNumber(w[3], p.seconds);
            out.particles.push_back(p);
        } else if ((kind == "sound" || kind == "music") && w.size() == 4) {
            Sound s{w[1]};
            float hz = 0;
            s.music = kind == "music";
            ok = parseNumber(w[2], s.seconds) && parseNumber(w[3], hz);
            // The fraction is dropped: 440.5 becomes 440.
            s.hz = int(hz);
            out.sounds.push_back(s);
        } else if (kind == "text" && w.size() == 2) {
            out.texts.push_back(w[1]);
            ok = true;
        }
        if (!ok) {
            error = "manifest line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace assets
