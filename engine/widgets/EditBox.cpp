/*
 * Runs a text field in which text_ holds the real content and the label only shows it, brought up
 * to date by refreshLabel. A touch that begins and ends inside attaches the box to the IME
 * dispatcher, which is what makes isEditing() true; input then arrives through insertText and
 * deleteBackward. Those two report changes to the delegate, while setText does not.
 */
#include "engine/widgets/EditBox.h"

#include "engine/input/Touch.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Utf8.h"
#include "engine/widgets/Scale9Sprite.h"

namespace engine {

namespace {
constexpr float kTextInset = 8;
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* box = new EditBox();
    return finishCreate(box, box->initWithSize(size, background));
}

bool EditBox::initWithSize(const Size& size, Scale9Sprite* background) {
    if (!background) return false;
    Layer::init();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    background->setContentSize(size);
    background->setAnchorPoint(Vec2(0, 0));
    addChild(background);
    label_ = LabelTTF::create("", "Arial", size.height * 0.6f);
    // A box without its label fails to initialise, since the later methods use label_ unchecked.
    if (!label_) return false;
    label_->setAnchorPoint(Vec2(0, 0.5f));
    label_->setPosition(Vec2(kTextInset, size.height / 2));
    // The higher z keeps the text above the background.
    addChild(label_, 1);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    refreshLabel();
    return true;
}

void EditBox::refreshLabel() {
    const bool empty = text_.empty();
    // One star for each character, not each byte: "é" takes two bytes in UTF-8 but shows one star.
    const std::string shown =
        inputFlag_ == EditBoxInputFlag::Password ? std::string(decodeUtf8(text_).size(), '*') : text_;
    label_->setString(empty ? placeholder_ : shown);
    label_->setColor(empty ? placeholderColor_ : fontColor_);
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refreshLabel();
}

void EditBox::setFont(const std::string& name, float size) {
    label_->setFontName(name);
    label_->setFontSize(size);
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderColor_ = color;
    refreshLabel();
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    inputFlag_ = flag;
    refreshLabel();
}

bool EditBox::contains(Touch* touch) const {
    if (!isVisibleWithAncestors()) return false;
    return Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool EditBox::touchBegan(Touch* touch) { return contains(touch); }

void EditBox::touchEnded(Touch* touch) {
    // A finger that slid out of the box before lifting does not start editing.
    if (contains(touch)) beginEditing();
}

void EditBox::beginEditing() {
    if (isEditing()) return;
    // Attached before the delegate is told, so isEditing() already holds in its callback.
    IMEDispatcher::getInstance()->attach(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    IMEDispatcher::getInstance()->detach(this);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::onExit() {
    // The dispatcher must not go on pointing at a box that has left the scene.
    endEditing();
    Layer::onExit();
}

void EditBox::insertText(const char* text, std::size_t length) {
    const std::string chunk(text, length);
    const auto newline = chunk.find('\n');
    // Only the part before the first newline is typed: "ab\ncd" adds "ab", then ends the editing.
    // Without a newline the whole chunk is taken.
    std::string typed = chunk.substr(0, newline);
    if (maxLength_ > 0) {
        const std::size_t have = decodeUtf8(text_).size();
        // With a maximum of 5 and 3 characters present, 2 more fit. The comparison comes first
        // because the unsigned subtraction would wrap once the text is over the limit.
        typed = utf8Prefix(typed, have >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - have);
    }
    if (!typed.empty()) {
        text_ += typed;
        refreshLabel();
        if (delegate_) delegate_->editBoxTextChanged(this, text_);
    }
    if (newline == std::string::npos) return;
    // The reference lasts to the end of the function, so delegate_ can still be read after
    // endEditing has called out.
    RefPtr<EditBox> self(this);  // the delegate may remove the box
    endEditing();
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    // Cuts from the first byte of the last character, so a multi-byte character goes as a whole.
    text_.erase(lastCharacterStart(text_));
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

}  // namespace engine
