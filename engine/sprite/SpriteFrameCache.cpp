/*
 * Turns sheet plists into named frames. Both file loaders resolve the plist's path, settle on an
 * image and hand over to addFrames, which loads the texture and fills two maps: the frames by
 * name, and the names that each plist path added, so that a sheet can be removed as a whole.
 * Methods that alter the frames end in changed(), which moves the generation number and so tells
 * holders of unretained frames to look them up again.
 */
#include "engine/sprite/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

SpriteFrameCache* instance = nullptr;

// Collects the numbers in order and skips everything between them, so braces and commas need no
// parsing: "{{1,2},{3,4}}" gives 1, 2, 3, 4.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            // A lone sign or dot is no number and leaves end at p; the scan then steps on by one
            // character instead of sticking there.
            if (end != p) {
                numbers.push_back(value);
                p = end;
                continue;
            }
        }
        ++p;
    }
    return numbers;
}

std::string withPngExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: "a.b/sheet" gains ".png", while
    // "a.b/sheet.plist" has its extension replaced.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".png";
}

std::string text(Dictionary* dict, const char* key) {
    String* value = dict ? dict->valueForKey(key) : nullptr;
    return value ? value->getString() : std::string();
}

}  // namespace

Rect rectFromString(const std::string& s) {
    std::vector<float> n = numbersIn(s);
    // Pads with zeros or drops surplus numbers, so that the four reads below stay in range.
    n.resize(4, 0);
    return Rect(n[0], n[1], n[2], n[3]);
}

Vec2 pointFromString(const std::string& s) {
    std::vector<float> n = numbersIn(s);
    n.resize(2, 0);
    return Vec2(n[0], n[1]);
}

SpriteFrameCache::SpriteFrameCache() { changed(); }

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance) instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    if (path.empty()) return;
    Dictionary* root = Dictionary::createWithContentsOfFile(path);
    const std::string named = text(root ? root->dictionaryForKey("metadata") : nullptr, "textureFileName");
    // The image named in the metadata is taken relative to the plist's folder.
    addFrames(path, root, named.empty() ? withPngExtension(path) : FileUtils::folderOf(path) + named);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    if (!path.empty()) addFrames(path, Dictionary::createWithContentsOfFile(path), textureFile);
}

void SpriteFrameCache::addFrames(const std::string& plistPath, Dictionary* root, const std::string& texturePath) {
    Dictionary* frames = root ? root->dictionaryForKey("frames") : nullptr;
    if (!frames) return;
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    // Nothing has been recorded up to here, so a failed load leaves both maps and the generation
    // as they were.
    if (!texture) return;
    // The key is the resolved path, which removeSpriteFramesFromFile computes in the same way.
    auto& names = framesOfSheet_[plistPath];
    for (const std::string& name : frames->allKeys()) {
        Dictionary* entry = frames->dictionaryForKey(name);
        if (!entry || !entry->objectForKey("frame")) continue;
        const Rect rect = rectFromString(text(entry, "frame"));
        const String* rotated = entry->valueForKey("rotated");
        const std::string source = text(entry, "sourceSize");
        // Without sourceSize the picture counts as no larger than the frame's own rectangle.
        const Vec2 size = source.empty() ? Vec2(rect.size.width, rect.size.height) : pointFromString(source);
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(texture, rect, rotated && rotated->boolValue(),
                                           pointFromString(text(entry, "offset")), Size(size.x, size.y));
        frame->setName(name);
        frames_[name] = RefPtr<SpriteFrame>(frame);
        names.insert(name);
    }
    changed();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // The name is written into the frame itself, so getName() agrees with the key it is stored
    // under.
    frame->setName(name);
    frames_[name] = RefPtr<SpriteFrame>(frame);
    changed();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    auto sheet = framesOfSheet_.find(path);
    if (sheet == framesOfSheet_.end()) return;
    for (const std::string& name : sheet->second) frames_.erase(name);
    framesOfSheet_.erase(sheet);
    changed();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
    changed();
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesOfSheet_.clear();
    changed();
}

void SpriteFrameCache::changed() {
    // Counted across instances, so a frame kept from a destroyed cache never looks current.
    static std::uint64_t changes = 0;
    generation_ = ++changes;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

}  // namespace engine
