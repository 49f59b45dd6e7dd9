/*
 * Renders text to a bitmap and shows it as a sprite, from a shared atlas page when it fits and
 * from a separate texture otherwise. Creation and the setters lead to updateTexture, which works
 * from the stored text and font. Each font setter renders at once, so changing three properties
 * costs three renders.
 */
#include "engine/label/LabelTTF.h"

#include "engine/render/Texture2D.h"

namespace engine {

LabelTTF* LabelTTF::create() { return create("", "Arial", 12); }

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                           TextHAlignment hAlignment, TextVAlignment vAlignment) {
    FontDefinition font;
    font.fontName = fontName;
    font.fontSize = fontSize;
    font.dimensions = dimensions;
    font.hAlignment = hAlignment;
    font.vAlignment = vAlignment;
    auto* label = new LabelTTF();
    return finishCreate(label, label->initWithString(text, font));
}

bool LabelTTF::initWithString(const std::string& text, const FontDefinition& font) {
    text_ = text;
    font_ = font;
    return updateTexture();
}

// Returns the label's room to the atlas page so that later texts can use it.
LabelTTF::~LabelTTF() { textatlas::remove(slot_); }

bool LabelTTF::updateTexture() {
    TextBitmap bitmap;
    if (!rasterizeText(text_, font_, bitmap)) return false;
    // add first gives back the slot's old room, and returns false with an empty slot for a text
    // over 256 pixels on a side, an empty bitmap or when no page can take it.
    if (textatlas::add(bitmap, slot_)) return initWithTexture(slot_.page.get(), slot_.rect);
    const RefPtr<Texture2D> texture = makeRef<Texture2D>();
    if (!texture->initWithString(text_, font_)) return false;
    return initWithTexture(texture.get());
}

void LabelTTF::setString(const std::string& text) {
    // Unchanged text skips the rasterizing.
    if (text == text_) return;
    text_ = text;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& name) {
    font_.fontName = name;
    updateTexture();
}

void LabelTTF::setFontSize(float size) {
    font_.fontSize = size;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    font_.dimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    font_.hAlignment = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    font_.vAlignment = alignment;
    updateTexture();
}

}  // namespace engine
