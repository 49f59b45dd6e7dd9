#pragma once
// The honor page of the honor screen: one scrolling list, the player's figures on top, then a
// row per record honor (reached by the furthest distance, each awarding a pet) and per
// best-run honor (reached by the best single run, each awarding coins). A row shows its
// target, its prize and its state: open, claimed, or a claim button. A claim books the award
// with its flag in one save and rebuilds the list, which opens at its top.
#include <string>

#include "PageHolder.h"
#include "TabbedPages.h"
#include "engine/widgets/TextFieldTTF.h"

namespace engine {
class LabelAtlas;
class Layer;
}  // namespace engine
class scrollViewLayer;

class HonnorRecordLayer : public TabPage, public engine::TextFieldDelegate {
public:
    static HonnorRecordLayer* create();
    bool init() override;

    void initCall() override;
    void creatList();

    // Claim buttons, tagged with their entry; the name button does nothing.
    void getAward_2(engine::Ref* button);
    void getAward_3(engine::Ref* button);
    void changeName(engine::Ref*) {}

    // Nothing attaches the keyboard to the name field; were it attached, typed text would
    // become the player's name, shown cut to 12 bytes and saved.
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF*) override { return false; }
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) override;

    scrollViewLayer* list() const { return m_holder.part(); }
    engine::LabelAtlas* claimedLabel() const { return m_claimedLabel; }
    engine::LabelAtlas* totalLabel() const { return m_totalLabel; }

private:
    engine::Node* buildHeader(int rows);
    engine::Node* buildRow(int list, int i);
    void claimed();

    PageHolder<scrollViewLayer> m_holder;
    engine::LabelAtlas* m_claimedLabel = nullptr;
    engine::LabelAtlas* m_totalLabel = nullptr;
    engine::TextFieldTTF* m_nameField = nullptr;
    std::string m_typedName;
};
