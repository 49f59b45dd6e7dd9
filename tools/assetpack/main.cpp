// assetpack: draws the asset pack from the manifest and the tables beside it.
//   assetpack <manifest> <output folder>
// Pictures and digit strips become PNG files drawn by their families' drawers, sheets a
// packed PNG with its frame plist, particles a finite burst's plist with its dot, and sounds
// synthesised by sox (mp3 through lame) by the recipes of the sound table.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Artist.h"
#include "ContactSheet.h"
#include "Manifest.h"
#include "RuleTable.h"
#include "Sounds.h"
#include "engine/platform/FileUtils.h"

namespace {

using assets::Artist;
using assets::Painter;

bool drawPicture(const Artist& artist, const assets::Picture& picture, const std::string& out) {
    // The canvas has the manifest's exact size. A picture without a key is drawn by its file name
    // instead.
    Painter painter(picture.width, picture.height);
    artist.draw(painter, picture.key.empty() ? picture.file : picture.key);
    return painter.save(out + picture.file);
}

bool drawDigits(const Artist& artist, const assets::DigitStrip& strip, const std::string& out) {
    // One cell a glyph, side by side: ten glyphs 20 wide make a canvas 200 wide.
    Painter painter(strip.glyphWidth * strip.glyphCount(), strip.glyphHeight);
    artist.drawStrip(painter, strip);
    return painter.save(out + strip.file);
}

// How many frames of the sheet belong to the frame's strip.
int stripLength(const assets::Sheet& sheet, const std::string& strip) {
    int count = 0;
    // The comparison adds 1 for a frame of the same strip and 0 otherwise, wherever in the sheet
    // the frame stands.
    for (const assets::Frame& frame : sheet.frames) count += assets::frameOf(frame.name).strip == strip;
    return count;
}

// Where a frame lands on the sheet, in pixels from the top left. The pointer borrows from the
// sheet's frame list, which must stay unchanged while placements are in use.
struct Placed {
    const assets::Frame* frame;
    int x, y;
};

// Works character by character, so the '&' of an entity just written is not escaped again. Quotes
// pass through: the result fits element text, not attribute values.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// Rows left to right, a pixel apart so that filtering never mixes neighbours.
bool packSheet(const Artist& artist, const assets::Sheet& sheet, const std::string& out) {
    int rowLimit = 1024;
    // A frame wider than 1024 raises the limit, so the widest one still fits in a row of its own.
    for (const assets::Frame& frame : sheet.frames) rowLimit = std::max(rowLimit, frame.width);
    std::vector<Placed> placed;
    int x = 0, y = 0, rowHeight = 0, width = 1;
    for (const assets::Frame& frame : sheet.frames) {
        // Here x already includes the gap after the previous frame. With a limit of 1024, a 600x50
        // frame puts x at 601; a 500x80 frame would reach 1101, so it moves to (0, 51), and the
        // sheet becomes 600x131.
        if (x > 0 && x + frame.width > rowLimit) x = 0, y += rowHeight + 1, rowHeight = 0;
        placed.push_back({&frame, x, y});
        // Measured before the gap is added, so no empty column is left at the right edge. The
        // starting value of 1 keeps an empty sheet at a valid 1x1.
        width = std::max(width, x + frame.width);
        x += frame.width + 1;
        rowHeight = std::max(rowHeight, frame.height);
    }
    const int height = std::max(1, y + rowHeight);

    // The canvas can be made only now, because its size is known once the frames are placed.
    Painter canvas(width, height);
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
          << "  <key>frames</key>\n  <dict>\n";
    for (const Placed& p : placed) {
        const assets::Frame& f = *p.frame;
        // Each frame gets a canvas of its own, so its drawer works from (0, 0) and cannot spill
        // onto neighbours; the result is then copied to its place.
        Painter picture(f.width, f.height);
        artist.draw(picture, f.name, stripLength(sheet, assets::frameOf(f.name).strip));
        cairo_set_source_surface(canvas.cr(), picture.surface(), p.x, p.y);
        cairo_paint(canvas.cr());
        // Frames are stored whole and upright, so the offset is zero, rotated is false and the
        // source size equals the frame's. The rectangle must match the place painted above, or the
        // game would cut out the wrong pixels.
        plist << "    <key>" << escapeXml(f.name) << "</key>\n    <dict>\n"
              << "      <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << f.width << "," << f.height
              << "}}</string>\n"
              << "      <key>offset</key><string>{0,0}</string>\n"
              << "      <key>rotated</key><false/>\n"
              << "      <key>sourceSize</key><string>{" << f.width << "," << f.height << "}</string>\n"
              << "    </dict>\n";
    }
    plist << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
          << "    <key>textureFileName</key><string>" << escapeXml(sheet.texture()) << "</string>\n"
          << "    <key>size</key><string>{" << width << "," << height << "}</string>\n"
          << "  </dict>\n</dict>\n</plist>\n";
    std::ofstream file(out + sheet.plist, std::ios::binary);
    file << plist.str();
    // The flush pushes buffered text out now, so a failed write shows in the result instead of
    // being lost when the stream closes.
    return canvas.save(out + sheet.texture()) && bool(file.flush());
}

// A burst of small dots thrown up and out for `seconds`, each fading within a second; the
// system then ends. Its texture is one soft white dot (the particles tint it).
bool writeParticle(const assets::Particle& particle, const std::string& out) {
    constexpr int kDot = 16;
    Painter dot(kDot, kDot);
    dot.circle(kDot / 2.0, kDot / 2.0, kDot / 2.0);
    // Both ends are white and only alpha falls to 0 at the radius of 8, so the rim fades without
    // darkening the tint.
    dot.fillRadial(assets::hex(0xFFFFFF), assets::hex(0xFFFFFF, 0), kDot / 2.0, kDot / 2.0, kDot / 2.0);
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // Writes one key with its value, as a real unless told otherwise. Values go out as they are,
    // so text must be escaped by the caller.
    auto entry = [&plist](const char* key, const std::string& value, const char* type = "real") {
        plist << "  <key>" << key << "</key><" << type << ">" << value << "</" << type << ">\n";
    };
    entry("duration", std::to_string(particle.seconds));
    entry("maxParticles", "40", "integer");
    entry("emitterType", "0", "integer");
    entry("angle", "90");
    entry("angleVariance", "60");
    entry("speed", "120");
    entry("speedVariance", "40");
    entry("gravityy", "-80");
    // With the variance a dot lives at most 0.6 + 0.2 = 0.8 seconds, which bounds how long the
    // burst lingers after emission stops.
    entry("particleLifespan", "0.6");
    entry("particleLifespanVariance", "0.2");
    entry("startParticleSize", "14");
    entry("finishParticleSize", "4");
    entry("startColorRed", "1");
    entry("startColorGreen", "0.85");
    entry("startColorBlue", "0.3");
    entry("startColorAlpha", "1");
    entry("finishColorRed", "1");
    entry("finishColorGreen", "0.5");
    entry("finishColorBlue", "0.1");
    // Ending at alpha 0 makes a dot fade away instead of vanishing at full strength.
    entry("finishColorAlpha", "0");
    entry("textureFileName", escapeXml(particle.texture()), "string");
    plist << "</dict>\n</plist>\n";
    std::ofstream file(out + particle.plist, std::ios::binary);
    file << plist.str();
    return dot.save(out + particle.texture()) && bool(file.flush());
}

// The sound table's recipe for each sound; false with a message for a recipe nobody makes.
bool readSoundTable(const std::string& folder, assets::RuleTable& table, std::string& error) {
    bool read = false;
    const std::string text = engine::FileUtils::getInstance()->getFileData(folder + "sounds.txt", &read);
    if (!read) error = "cannot read " + folder + "sounds.txt";
    if (!read || !table.parse(text, "sounds.txt", error)) return false;
    const std::vector<std::string> recipes = assets::soundRecipes();
    for (const assets::Rule& rule : table.rules())
        if (std::find(recipes.begin(), recipes.end(), rule.words[0]) == recipes.end()) {
            error = "sounds.txt line " + std::to_string(rule.line) + ": no recipe \"" + rule.words[0] + "\"";
            return false;
        }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // With --sheet the first argument is no manifest: the picture to write comes second and the
    // manifest, if given, third; otherwise ASSETPACK_MANIFEST is used.
    const bool contactSheet = argc >= 3 && std::string(argv[1]) == "--sheet";
    if (argc != 3 && !(contactSheet && argc == 4)) {
        std::cerr << "usage: assetpack <manifest> <output folder>\n"
                     "       assetpack --sheet <file.png> [<manifest>]\n";
        return 2;
    }
    const std::string manifestPath = contactSheet ? (argc == 4 ? argv[3] : ASSETPACK_MANIFEST) : argv[1];
    bool read = false;
    const std::string text = engine::FileUtils::getInstance()->getFileData(manifestPath, &read);
    assets::Manifest manifest;
    std::string error;
    if (!read || !assets::parseManifest(text, manifest, error)) {
        // A failed read skips the parser and leaves the error empty, which selects the "cannot
        // read" message.
        std::cerr << "assetpack: " << (error.empty() ? "cannot read " + manifestPath : error) << "\n";
        return 1;
    }
    // Keeps the slash: "assets/manifest.txt" gives "assets/". Without a slash, npos + 1 wraps to 0
    // and the folder is empty, so the tables are looked for beside the bare file name.
    const std::string folder = manifestPath.substr(0, manifestPath.find_last_of('/') + 1);
    Artist artist;
    assets::RuleTable sounds;
    // Both loads come before the contact sheet branch, so a bad sound table stops that mode too.
    if (!artist.load(folder, error) || !readSoundTable(folder, sounds, error)) {
        std::cerr << "assetpack: " << error << "\n";
        return 1;
    }
    if (contactSheet) {
        if (assets::drawContactSheet(manifest, artist, argv[2])) return 0;
        std::cerr << "assetpack: cannot make " << argv[2] << "\n";
        return 1;
    }
    std::string out = argv[2];
    // File names are appended directly, so the slash must be there. An empty folder stays empty; a
    // slash would turn it into the root.
    if (!out.empty() && out.back() != '/') out += '/';

    auto check = [](bool ok, const std::string& what) {
        if (!ok) std::cerr << "assetpack: cannot make " << what << "\n";
        return ok;
    };
    bool ok = true;
    // The &= evaluates its right side even after a failure, so one run tries the whole manifest
    // and reports all that went wrong; a short-circuiting && would stop at the first.
    for (const auto& picture : manifest.pictures) ok &= check(drawPicture(artist, picture, out), picture.file);
    for (const auto& strip : manifest.digits) ok &= check(drawDigits(artist, strip, out), strip.file);
    for (const auto& sheet : manifest.sheets) ok &= check(packSheet(artist, sheet, out), sheet.plist);
    for (const auto& particle : manifest.particles) ok &= check(writeParticle(particle, out), particle.plist);
    for (const auto& sound : manifest.sounds) {
        // No size is passed, so rules are tested at 0x0, and one with a positive "min:" cannot
        // match a sound.
        const assets::Rule* recipe = sounds.find(sound.file);
        ok &= check(assets::makeSound(sound, recipe ? recipe->words[0] : "tone", out), sound.file);
    }
    return ok ? 0 : 1;
}
