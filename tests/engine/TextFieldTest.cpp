// The text field: typing through the keyboard dispatcher, the delegate's say, newline and delete.
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "engine/widgets/TextFieldTTF.h"

using namespace engine;

namespace {

// Records what it is asked and refuses what it is told to.
class Recorder : public TextFieldDelegate {
public:
    // Answering true means no: the field then stays unattached and its attachWithIME returns
    // false.
    bool onTextFieldAttachWithIME(TextFieldTTF*) override { return refuseAttach; }
    bool onTextFieldDetachWithIME(TextFieldTTF*) override { return false; }
    bool onTextFieldInsertText(TextFieldTTF* field, const char* text, std::size_t length) override {
        // The field's own text is noted beside the offer, so an entry such as "x|12" proves the
        // delegate was asked while the field still held "12".
        asked.push_back(std::string(text, length) + "|" + field->getString());
        // Only an offer equal to refuse as a whole is turned down: with refuse set to "x", an
        // offer of "xy" would go through.
        return refuse == std::string(text, length);
    }
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* text, std::size_t length) override {
        deleted.push_back(std::string(text, length));
        return false;
    }
    std::vector<std::string> asked, deleted;
    std::string refuse;
    bool refuseAttach = false;
};

class TextFieldTest : public testsupport::GLTest<16, 16> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        field = RefPtr<TextFieldTTF>(
            TextFieldTTF::textFieldWithPlaceHolder("\xe7\x82\xb9\xe5\x87\xbb\xe8\xbe\x93\xe5\x85\xa5",
                                                   Size(262.5f, 33.32f), TextHAlignment::Center, "Arial", 24));
        ASSERT_TRUE(field);
        field->setDelegate(&recorder);
    }
    void TearDown() override {
        // Several tests end with the field still attached, so it is detached while it, its
        // delegate and the GL context still exist.
        field->detachWithIME();
        field = RefPtr<TextFieldTTF>();
        GLTest::TearDown();
    }
    // Goes through the shared dispatcher instead of calling the field, so the text reaches
    // whichever field holds the keyboard, or none.
    void type(const std::string& text) { IMEDispatcher::getInstance()->dispatchInsertText(text.data(), text.size()); }

    Recorder recorder;
    RefPtr<TextFieldTTF> field;
};

}  // namespace

TEST_F(TextFieldTest, TypedTextIsOfferedToTheDelegateBeforeItIsAppended) {
    type("lost");  // not attached yet
    EXPECT_TRUE(field->getString().empty());
    ASSERT_TRUE(field->attachWithIME());
    type("12");
    type("\xe4\xbd\xa0");
    recorder.refuse = "x";
    type("x");
    EXPECT_EQ(field->getString(), "12\xe4\xbd\xa0");
    // Characters are counted, not bytes: "12" and one three-byte character make 5 bytes but 3
    // characters.
    EXPECT_EQ(field->getCharCount(), 3u);
    // The refused "x" is listed because it was offered, while "lost" is missing because no field
    // was attached to offer it.
    EXPECT_EQ(recorder.asked, (std::vector<std::string>{"12|", "\xe4\xbd\xa0|12", "x|12\xe4\xbd\xa0"}));
    EXPECT_EQ(field->getPlaceHolder(), "\xe7\x82\xb9\xe5\x87\xbb\xe8\xbe\x93\xe5\x85\xa5");
}

TEST_F(TextFieldTest, ANewlineEndsTheInputWithoutBeingAppended) {
    field->attachWithIME();
    recorder.refuse = "\n";
    type("\n");
    EXPECT_TRUE(field->isAttached());  // the delegate kept it open
    recorder.refuse.clear();
    // The part before the newline is kept and the newline itself, no longer refused, detaches the
    // field, so the "c" typed next goes nowhere.
    type("ab\n");
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(field->getString(), "ab");
    type("c");
    EXPECT_EQ(field->getString(), "ab");
}

TEST_F(TextFieldTest, BackspaceRemovesWholeCharactersAndThePlaceholderReturns) {
    const Size placeholderSize = field->getContentSize();
    field->attachWithIME();
    type("a\xe4\xbd\xa0");
    IMEDispatcher::getInstance()->dispatchDeleteBackward();
    EXPECT_EQ(field->getString(), "a");
    IMEDispatcher::getInstance()->dispatchDeleteBackward();
    // With nothing to delete the delegate is not asked, which is why only two deletions are
    // recorded for three calls.
    IMEDispatcher::getInstance()->dispatchDeleteBackward();  // nothing left
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(recorder.deleted, (std::vector<std::string>{"\xe4\xbd\xa0", "a"}));
    EXPECT_EQ(field->getContentSize(), placeholderSize);
}

TEST_F(TextFieldTest, TheDelegateMayRefuseTheKeyboard) {
    recorder.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_FALSE(field->isAttached());
    recorder.refuseAttach = false;
    RefPtr<TextFieldTTF> other(TextFieldTTF::textFieldWithPlaceHolder("", "Arial", 20));
    other->attachWithIME();
    // No explicit detach of the other field is needed first: attaching moves the keyboard, and "z"
    // lands in this field alone.
    field->attachWithIME();  // takes the keyboard from the other field
    type("z");
    EXPECT_EQ(field->getString(), "z");
    EXPECT_EQ(other->getString(), "");
}
