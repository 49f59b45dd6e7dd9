/*
 * Makes GL textures from pixels, PNG files, text or nothing, and records the source so that the
 * picture can be uploaded again after a context loss. Pixels, text and empty textures go through
 * upload at once, which makes a fresh GL name; initWithFile only starts a decode, and the first
 * getName finishes it through uploadDecoded. After a context loss forgetAllGLObjects has to run
 * before reloadAll: reloading deletes a name it still remembers, and in the new context that
 * number may belong to another texture.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLState.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecodeJob.h"

namespace engine {

namespace {

// Never destroyed: a view that a static holds forgets every texture when the process exits,
// after statics made later than it, such as this set, would be gone.
std::set<Texture2D*>& liveTextures() {
    static auto* textures = new std::set<Texture2D*>();
    return *textures;
}

// Starts from all 255 and overwrites each fourth byte: a coverage of 128 becomes 255, 255, 255,
// 128, so glyph edges fade in alpha while their colour stays white.
std::vector<unsigned char> whiteWithAlpha(const TextBitmap& bitmap) {
    std::vector<unsigned char> rgba(bitmap.alpha.size() * 4, 255);
    for (std::size_t i = 0; i < bitmap.alpha.size(); ++i) rgba[i * 4 + 3] = bitmap.alpha[i];
    return rgba;
}

}  // namespace

Texture2D::Texture2D() { liveTextures().insert(this); }

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    deleteName();
}

void Texture2D::deleteName() {
    if (name_) gl::deleteTexture(name_);
    name_ = 0;
}

bool Texture2D::upload(const unsigned char* rgba, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // A decode still pending belongs to an older source; left in place, the next getName would
    // upload it over these pixels.
    pending_.reset();
    deleteName();
    glGenTextures(1, &name_);
    gl::bindTexture2D(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    width_ = width;
    height_ = height;
    // Sizes need not be powers of two on ES 2 when the texture clamps and has no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Filters belong to the GL name, and a new name starts with a minifying filter that needs
    // mipmaps, so the remembered choice is set again on each upload.
    if (antiAlias_)
        setAntiAliasTexParameters();
    else
        setAliasTexParameters();
    return true;
}

bool Texture2D::initWithData(const unsigned char* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    pixels_.assign(rgba, rgba + std::size_t(width) * height * 4);
    source_ = Source::Pixels;
    opaque_ = everyPixelOpaque(rgba, std::size_t(width) * height);
    return upload(pixels_.data(), width, height);
}

bool Texture2D::updatePixels(int x, int y, int width, int height, const unsigned char* rgba) {
    if (source_ != Source::Pixels || !rgba || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ ||
        y + height > height_)
        return false;
    const std::size_t rowBytes = std::size_t(width) * 4;
    // Can only turn from true to false: opaque pixels painted over the last translucent ones do
    // not make it true again, as the rest is not scanned.
    opaque_ = opaque_ && everyPixelOpaque(rgba, std::size_t(width) * height);
    // Source rows step by the rectangle's width, target rows by the texture's: in a texture 10
    // wide, x 2 and y 3 start at byte (3 * 10 + 2) * 4 = 128.
    for (int row = 0; row < height; ++row)
        std::copy_n(rgba + row * rowBytes, rowBytes, pixels_.data() + (std::size_t(y + row) * width_ + x) * 4);
    if (name_) {
        gl::bindTexture2D(name_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    return true;
}

bool Texture2D::initWithImage(const Image* image) {
    return image && initWithData(image->getData(), image->getWidth(), image->getHeight());
}

bool Texture2D::initWithFile(const std::string& path) {
    bool read = false;
    std::string bytes = FileUtils::getInstance()->getFileData(path, &read);
    int width = 0, height = 0;
    if (!read || !Image::readPngSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), width, height))
        return false;
    // A failed read has returned by now with the old picture untouched. From here the name stays 0
    // until getName uploads the decoded pixels.
    deleteName();
    source_ = Source::File;
    path_ = path;
    pixels_.clear();
    opaque_ = false;
    width_ = width;
    height_ = height;
    pending_ = ImageDecodeJob::start(std::move(bytes));
    return true;
}

void Texture2D::uploadDecoded() {
    // Moved out first, so that a damaged picture is tried once and not at every getName. The local
    // reference keeps the job alive while its image is uploaded.
    const std::shared_ptr<ImageDecodeJob> job = std::move(pending_);
    const Image* image = job->wait();
    if (!image || !upload(image->getData(), image->getWidth(), image->getHeight()))
        logWarning("engine", "picture \"%s\" is damaged: drawn as nothing", path_.c_str());
    else
        opaque_ = job->opaque();
}

bool Texture2D::initWithString(const std::string& text, const FontDefinition& font) {
    TextBitmap bitmap;
    if (!rasterizeText(text, font, bitmap)) return false;
    source_ = Source::Text;
    text_ = text;
    font_ = font;
    pixels_.clear();
    opaque_ = false;
    const std::vector<unsigned char> rgba = whiteWithAlpha(bitmap);
    return upload(rgba.data(), bitmap.width, bitmap.height);
}

bool Texture2D::initEmpty(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    source_ = Source::Empty;
    pixels_.clear();
    opaque_ = false;
    const std::vector<unsigned char> clear(std::size_t(width) * height * 4, 0);
    return upload(clear.data(), width, height);
}

// Turns a render target into a texture made from pixels, so that reload uploads the picture where
// initEmpty would clear it. GL itself is not touched.
bool Texture2D::keepDrawnPixels(std::vector<unsigned char> rgba) {
    if (width_ <= 0 || height_ <= 0 || rgba.size() != std::size_t(width_) * height_ * 4) return false;
    pixels_ = std::move(rgba);
    source_ = Source::Pixels;
    opaque_ = false;  // its alpha is not looked at
    return true;
}

void Texture2D::setAntiAliasTexParameters() {
    antiAlias_ = true;
    if (!name_) return;
    gl::bindTexture2D(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture2D::setAliasTexParameters() {
    antiAlias_ = false;
    if (!name_) return;
    gl::bindTexture2D(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

bool Texture2D::reload() {
    switch (source_) {
        case Source::File: return initWithFile(path_);
        case Source::Pixels: return upload(pixels_.data(), width_, height_);
        case Source::Text: {
            // Copies, because initWithString takes references and writes to text_ and font_ while
            // it runs.
            const std::string text = text_;
            const FontDefinition font = font_;
            return initWithString(text, font);
        }
        case Source::Empty: return initEmpty(width_, height_);
        case Source::None: return false;
    }
    return false;
}

void Texture2D::reloadAll() {
    for (Texture2D* texture : liveTextures()) texture->reload();
}

void Texture2D::forgetAllGLObjects() {
    for (Texture2D* texture : liveTextures()) texture->forgetGLObject();
}

std::size_t Texture2D::liveCount() { return liveTextures().size(); }

}  // namespace engine
