#pragma once
#include <GLES2/gl2.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class Image;
class ImageDecodeJob;

// A GL texture that knows where its pixels came from, so that it can upload them again
// into a new GL name after the context was re-created: file textures read their file,
// text textures lay out their text again, others keep a copy of their pixels. Every live
// texture is registered, cached or not (a label owns its own).
class Texture2D : public Ref {
public:
    Texture2D();
    ~Texture2D() override;

    // RGBA8 pixels, rows top to bottom; the texture keeps a copy for reloading.
    bool initWithData(const unsigned char* rgba, int width, int height);
    // Replaces a rectangle (rows top to bottom) of a texture made from pixels, in GL and in its
    // kept copy; false for another kind of texture or a rectangle not wholly inside.
    bool updatePixels(int x, int y, int width, int height, const unsigned char* rgba);
    bool initWithImage(const Image* image);
    // Reads a PNG's size at once and decodes its pixels beside, uploading them when the GL name
    // is first asked for; false on a missing file or one whose chunks are not whole. A picture
    // damaged inside is reported then and draws nothing. Reloads come from the same file.
    bool initWithFile(const std::string& path);
    // White text whose alpha is the glyph coverage, tinted by the vertex colour when drawn.
    bool initWithString(const std::string& text, const FontDefinition& font);
    // Uninitialised pixels (a render target); reloads make it again, cleared.
    bool initEmpty(int width, int height);
    // What was drawn into the texture, read back in GL's row order (a render target's rows, as
    // glReadPixels gives them): kept so that reloads bring the picture back. False, keeping
    // nothing, when the size is not the texture's.
    bool keepDrawnPixels(std::vector<unsigned char> rgba);

    GLuint getName() {
        if (pending_) uploadDecoded();
        return name_;
    }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    const std::string& getPath() const { return path_; }
    // Every pixel has full alpha: known for pictures and pixels once in GL, never assumed for
    // text or render targets.
    bool isOpaque() const { return opaque_; }

    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // Makes a new GL name from the recorded source.
    bool reload();
    // The context died: drop the name without deleting it.
    void forgetGLObject() { name_ = 0; }

    // True while the pixels of its file are decoded beside or wait for their upload, which
    // comes only when something draws the texture: a sheet loaded ahead and not yet shown
    // costs no GL memory and no frame its upload.
    bool waitsForUpload() const { return pending_ != nullptr; }

    static void reloadAll();
    static void forgetAllGLObjects();
    static std::size_t liveCount();

private:
    enum class Source { None, File, Pixels, Text, Empty };
    bool upload(const unsigned char* rgba, int width, int height);
    // Waits for the file's pixels and uploads them.
    void uploadDecoded();
    void deleteName();

    GLuint name_ = 0;
    int width_ = 0, height_ = 0;
    bool antiAlias_ = true;
    bool opaque_ = false;
    Source source_ = Source::None;
    std::string path_;
    std::string text_;
    FontDefinition font_;
    std::vector<unsigned char> pixels_;
    std::shared_ptr<ImageDecodeJob> pending_;  // a file's pixels not uploaded yet
};

}  // namespace engine
