#pragma once
#include <string>

#include "engine/label/TextAtlas.h"
#include "engine/render/TextRasterizer.h"
#include "engine/sprite/Sprite.h"

namespace engine {

// A sprite showing text rendered with FreeType. The rendered text goes to the shared text
// atlas (so labels batch with each other), or, when too big for it, to a texture the label
// owns; either is made again whenever the text or the font changes, and comes back after a
// lost context. Its content size is the rendered text, or the box when one is given.
class LabelTTF : public Sprite {
public:
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment = TextVAlignment::Top);

    bool initWithString(const std::string& text, const FontDefinition& font);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return text_; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return font_.fontName; }
    void setFontSize(float size);
    float getFontSize() const { return font_.fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return font_.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return font_.hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return font_.vAlignment; }

    ~LabelTTF() override;

protected:
    LabelTTF() = default;

private:
    bool updateTexture();

    std::string text_;
    FontDefinition font_;
    textatlas::Slot slot_;
};

}  // namespace engine
