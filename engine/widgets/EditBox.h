/*
 * Declares a text box that is both a layer taking touches and a receiver of keyboard input, with
 * the delegate interface it reports to. Whether a box is being edited is not stored in it but read
 * from the IME dispatcher, so only the one attached there counts as editing. The setters that
 * affect what is seen update the label at once; the others just store their value.
 */
#pragma once
#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/TextInput.h"

namespace engine {

class EditBox;
class LabelTTF;
class Scale9Sprite;

enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
enum class EditBoxInputFlag { Password, Sensitive, InitialCapsWord, InitialCapsSentence, InitialCapsAllCharacters };
enum class KeyboardReturnType { Default, Done, Send, Search, Go };

// The callbacks do nothing by default, so a delegate overrides just those it needs.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) {}
    virtual void editBoxEditingDidEnd(EditBox* editBox) {}
    // Follows typing or deleting; the box already holds the new text.
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
    // Comes after editBoxEditingDidEnd when a newline ended the editing.
    virtual void editBoxReturn(EditBox* editBox) {}
};

// A one-line input box over a nine-slice background: a tap inside takes the keyboard, typed
// text (up to the maximum length, in characters) shows in the font colour, the placeholder
// while empty, dots for a password; Return ends the editing.
class EditBox : public Layer, public IMEDelegate {
public:
    // Null without a background.
    static EditBox* create(const Size& size, Scale9Sprite* background);

    // Replaces the text as given: the maximum length, which limits typing, is not applied.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFont(const std::string& name, float size);
    void setFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color3B& color);
    // 0 or less: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode getInputMode() const { return inputMode_; }
    // Password is the only flag that changes how the text is drawn.
    void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    // Kept as a plain pointer: the delegate must outlive the box or be withdrawn by setting null.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    bool isEditing() const { return IMEDispatcher::getInstance()->attached() == this; }
    // Does nothing while already editing, just as endEditing does nothing otherwise, so the begin
    // and end callbacks alternate.
    void beginEditing();
    void endEditing();

    bool touchBegan(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void onExit() override;

    // length counts bytes of UTF-8, and the text needs no terminating zero.
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;

    LabelTTF* getLabel() const { return label_; }

protected:
    EditBox() = default;

private:
    bool initWithSize(const Size& size, Scale9Sprite* background);
    bool contains(Touch* touch) const;
    void refreshLabel();

    // A plain pointer to a child of this node; set by initWithSize.
    LabelTTF* label_ = nullptr;
    // text_ stays the real text even while stars are shown for a password.
    std::string text_, placeholder_;
    Color3B fontColor_{255, 255, 255}, placeholderColor_{128, 128, 128};
    int maxLength_ = 0;
    EditBoxInputMode inputMode_ = EditBoxInputMode::Any;
    EditBoxInputFlag inputFlag_ = EditBoxInputFlag::InitialCapsAllCharacters;
    KeyboardReturnType returnType_ = KeyboardReturnType::Default;
    EditBoxDelegate* delegate_ = nullptr;
};

}  // namespace engine
