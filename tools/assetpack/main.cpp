// assetpack: draws the placeholder asset pack from the manifest.
//   assetpack <manifest> <output folder>
// Pictures and digit strips become PNG files, sheets a packed PNG with its frame plist, and
// sounds short tones through sox (mp3 through lame). Every placeholder shows its own name.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"
#include "engine/platform/FileUtils.h"

extern char** environ;

namespace {

using assets::Canvas;

std::string stem(const std::string& file) {
    const auto dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

bool drawPicture(const assets::Picture& picture, const std::string& out) {
    const std::string& name = picture.key.empty() ? stem(picture.file) : picture.key;
    Canvas canvas(picture.width, picture.height);
    canvas.box(0, 0, picture.width, picture.height, assets::colourFor(name));
    canvas.text(name, 2, 2, picture.width - 4, picture.height - 4, 24);
    return canvas.savePng(out + picture.file);
}

bool drawDigits(const assets::DigitStrip& strip, const std::string& out) {
    const int count = strip.glyphCount();
    Canvas canvas(strip.glyphWidth * count, strip.glyphHeight);
    for (int i = 0; i < count; ++i)
        canvas.text(std::string(1, char(strip.first + i)), i * strip.glyphWidth, 0, strip.glyphWidth,
                    strip.glyphHeight, float(strip.glyphHeight));
    return canvas.savePng(out + strip.file);
}

struct Placed {
    const assets::Frame* frame;
    int x, y;
};

std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// Rows left to right, a pixel apart so that filtering never mixes neighbours.
bool packSheet(const assets::Sheet& sheet, const std::string& out) {
    int rowLimit = 1024;
    for (const assets::Frame& frame : sheet.frames) rowLimit = std::max(rowLimit, frame.width);
    std::vector<Placed> placed;
    int x = 0, y = 0, rowHeight = 0, width = 1;
    for (const assets::Frame& frame : sheet.frames) {
        if (x > 0 && x + frame.width > rowLimit) x = 0, y += rowHeight + 1, rowHeight = 0;
        placed.push_back({&frame, x, y});
        width = std::max(width, x + frame.width);
        x += frame.width + 1;
        rowHeight = std::max(rowHeight, frame.height);
    }
    const int height = std::max(1, y + rowHeight);

    Canvas canvas(width, height);
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
          << "  <key>frames</key>\n  <dict>\n";
    for (const Placed& p : placed) {
        const assets::Frame& f = *p.frame;
        canvas.box(p.x, p.y, f.width, f.height, assets::colourFor(f.name));
        canvas.text(stem(f.name), p.x + 2, p.y + 2, f.width - 4, f.height - 4, 20);
        plist << "    <key>" << escapeXml(f.name) << "</key>\n    <dict>\n"
              << "      <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << f.width << ","
              << f.height << "}}</string>\n"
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
    return canvas.savePng(out + sheet.texture()) && bool(file.flush());
}

// Runs a program without a shell; true when it exits with 0.
bool run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Effects are one tone; music is the tone and its fifth in turn, long enough to hear it loop.
bool makeSound(const assets::Sound& sound, const std::string& out) {
    const std::string seconds = std::to_string(sound.seconds), hz = std::to_string(sound.hz);
    const bool mp3 = endsWith(sound.file, ".mp3");
    const std::string wav = mp3 ? out + stem(sound.file) + ".tmp.wav" : out + sound.file;
    std::vector<std::string> sox = {"sox", "-n", "-r", "22050", "-c", "1", "-b", "16", wav, "synth", seconds, "sine", hz};
    if (sound.music)
        sox.insert(sox.end(), {"sine", std::to_string(sound.hz * 3 / 2), "remix", "1-2", "tremolo", "2", "60"});
    else
        sox.insert(sox.end(), {"fade", "0", seconds, "0.02"});
    sox.insert(sox.end(), {"vol", "0.4"});
    if (!run(sox)) return false;
    if (!mp3) return true;
    const bool ok = run({"lame", "--quiet", "-b", "64", wav, out + sound.file});
    std::remove(wav.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: assetpack <manifest> <output folder>\n";
        return 2;
    }
    bool read = false;
    const std::string text = engine::FileUtils::getInstance()->getFileData(argv[1], &read);
    assets::Manifest manifest;
    std::string error;
    if (!read || !assets::parseManifest(text, manifest, error)) {
        std::cerr << "assetpack: " << (error.empty() ? std::string("cannot read ") + argv[1] : error) << "\n";
        return 1;
    }
    std::string out = argv[2];
    if (!out.empty() && out.back() != '/') out += '/';

    auto check = [](bool ok, const std::string& what) {
        if (!ok) std::cerr << "assetpack: cannot make " << what << "\n";
        return ok;
    };
    bool ok = true;
    for (const auto& picture : manifest.pictures) ok &= check(drawPicture(picture, out), picture.file);
    for (const auto& strip : manifest.digits) ok &= check(drawDigits(strip, out), strip.file);
    for (const auto& sheet : manifest.sheets) ok &= check(packSheet(sheet, out), sheet.plist);
    for (const auto& sound : manifest.sounds) ok &= check(makeSound(sound, out), sound.file);
    return ok ? 0 : 1;
}
