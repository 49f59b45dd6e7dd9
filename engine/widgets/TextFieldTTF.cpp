/*
 * Keeps the typed text in input_ and the hint in placeholder_, and pushes whichever should show
 * into the label through refresh() after either changes. While the field is attached, typing and
 * Backspace arrive from the IMEDispatcher, and the delegate is asked before input_ is touched, so
 * a refused edit changes nothing. setString() and setPlaceHolder() do not ask it.
 */
#include "engine/widgets/TextFieldTTF.h"

#include "engine/render/Utf8.h"

namespace engine {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    auto* field = new TextFieldTTF();
    FontDefinition font;
    font.fontName = fontName;
    font.fontSize = fontSize;
    font.dimensions = dimensions;
    font.hAlignment = alignment;
    font.vAlignment = TextVAlignment::Center;
    field->placeholder_ = placeholder;
    if (!field->initWithString(placeholder, font)) {
        field->release();
        return nullptr;
    }
    field->refresh();
    field->autorelease();
    return field;
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
    return textFieldWithPlaceHolder(placeholder, Size(), TextHAlignment::Left, fontName, fontSize);
}

bool TextFieldTTF::attachWithIME() {
    // A refusal returns false before the dispatcher is reached, so whoever holds the keyboard
    // keeps it.
    if (delegate_ && delegate_->onTextFieldAttachWithIME(this)) return false;
    IMEDispatcher::getInstance()->attach(this);
    return true;
}

bool TextFieldTTF::detachWithIME() {
    if (delegate_ && delegate_->onTextFieldDetachWithIME(this)) return false;
    IMEDispatcher::getInstance()->detach(this);
    return true;
}

void TextFieldTTF::setString(const std::string& text) {
    input_ = text;
    refresh();
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

std::size_t TextFieldTTF::getCharCount() const { return decodeUtf8(input_).size(); }

// Calls the base class by name: this class's own setString() would store the placeholder as typed
// text and call refresh() again without end.
void TextFieldTTF::refresh() { LabelTTF::setString(input_.empty() ? placeholder_ : input_); }

void TextFieldTTF::insertText(const char* text, std::size_t length) {
    const std::string chunk(text, length);
    const auto newline = chunk.find('\n');
    // With no newline, find() gives npos and the whole chunk is taken. "ab\ncd" appends "ab", ends
    // the input and drops "cd".
    const std::string typed = chunk.substr(0, newline);
    if (!typed.empty()) {
        // Refusing the text also skips a newline behind it, so the keyboard stays.
        if (delegate_ && delegate_->onTextFieldInsertText(this, typed.c_str(), typed.size())) return;
        input_ += typed;
        refresh();
    }
    if (newline == std::string::npos) return;
    if (delegate_ && delegate_->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    if (input_.empty()) return;
    // Erasing from here to the end removes all bytes of a multi-byte character together.
    const std::size_t start = lastCharacterStart(input_);
    const std::string deleted = input_.substr(start);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), deleted.size())) return;
    input_.erase(start);
    refresh();
}

}  // namespace engine
