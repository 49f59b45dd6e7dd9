#pragma once
#include <string>

#include "engine/label/LabelTTF.h"
#include "engine/widgets/TextInput.h"

namespace engine {

class TextFieldTTF;

// Asked by a text field before it acts; answering true refuses.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) { return false; }
    // Before each chunk of typed text is appended; a lone "\n" ends the input.
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, std::size_t length) { return false; }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deleted, std::size_t length) {
        return false;
    }
};

// A label that takes typed text while it holds the keyboard, and shows its placeholder while
// empty. "\n" is never appended: when the delegate allows it, it
// ends the input and the field lets go of the keyboard.
class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextHAlignment alignment, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);

    bool attachWithIME();
    bool detachWithIME();
    bool isAttached() const { return IMEDispatcher::getInstance()->attached() == this; }

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    // The typed text (not the placeholder).
    void setString(const std::string& text) override;
    const std::string& getString() const override { return input_; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // Characters of the typed text (UTF-8 aware).
    std::size_t getCharCount() const;

    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;

protected:
    TextFieldTTF() = default;

private:
    void refresh();

    std::string input_;
    std::string placeholder_;
    TextFieldDelegate* delegate_ = nullptr;
};

}  // namespace engine
