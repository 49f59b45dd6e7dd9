#pragma once
#include "BaseLayer.h"
#include "DT.h"

namespace engine {
class LabelAtlas;
class Menu;
class MenuItem;
class MenuItemSprite;
class Sprite;
}  // namespace engine
class FlickerProgressBar;

// The battle's HUD: health bar, run coins, the distance readout with its pop-up every 1000 m,
// the heal potion, the countdown; the distance count (on 2 s into the run, off while the hero
// is dead) with the maps it passes; the pause button and menu; the shockwave button; the revive
// box when no hero is left to take over; and the go-home sequence. Its back key stays off.
class UiLayer : public BaseLayer {
public:
    static UiLayer* create() { return engine::createObject<UiLayer>(); }
    // The HUD of the battle on the stage; null outside a battle.
    static UiLayer* _instance;
    UiLayer();
    ~UiLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Adds the metres to the run and the map while counting is on, then checks the map's end.
    void incRecorde(int metres);
    // By the distance reached: the waves stop 380 m before the next map, a boss comes 250 m before
    // it from the third map on, and the next map begins.
    void updateRecord(int reached);
    void setRec(bool on) { counting = on; }
    bool isRec() const { return counting; }
    void starRec(float) { counting = true; }
    void starNew(float) { newerStart(); }
    // A new player's first-drag hint: waves, stones and counting wait for the first drag.
    void newerStart();
    // The first drag: when the hint shows, it goes and the run starts; otherwise nothing.
    void newerEnd();
    engine::Node* newerHint() const { return m_newerHint; }
    // The revive box, when no hero is left to take over; nothing while one is open.
    void createFuhuoLayer();
    // A tap on the box's line-up strip (a dictionary with "x"): the hero of that slot.
    void getBackT(engine::Ref* point);
    // The revive button: 20 gems, then the chosen hero flies.
    void goToFuhuo(engine::Ref* sender);
    // The close and give-up buttons: the run ends 1.5 s later.
    void closeFuhuoLayer(engine::Ref* sender);
    // A revive paid through the payment bridge: completes at once; nothing without an open box.
    void autoFuhuo2();
    void disFuhuoLayer(float);
    void goToCheck(float);
    engine::Node* fuhuoBox() const { return m_fuhuoBox; }
    int chosenHero() const { return m_chosenHero; }

    // Readouts. The distance d shows in up to three rows of 亿, 万 and metres.
    void viewTitleRecord(int d);
    // The pop-up at every 1000 m.
    void viewRecord(int d);
    void incCoin(int n);
    // The health bar shows h of the full health of the hero now flying.
    void updatesHp(int h);
    void recoveHp();
    // The heal potion: full health once per run, from the stock.
    void useHfhp(engine::Ref* sender);
    void runDT(DT_TYPE type);
    DT* countdown() const { return m_countdown; }

    // Adds the shockwave button once the sheets are loaded.
    void refreshProp5(float);
    // The shockwave button: a laser from the stock; with none in stock, the battle pauses under
    // the offer to buy one.
    void useProp(engine::Ref* sender);
    // The shockwave count shows the stock.
    void refreshPropNum();
    // The red warning over the screen with the health bar blinking every second, and its end.
    void flickLayerOn();
    void flickLayerOff();
    void flickHp(float);
    engine::Node* redFlash() const { return m_redFlash; }
    engine::MenuItem* shockwaveButton() const { return m_shockwaveButton; }
    engine::LabelAtlas* shockwaveCount() const { return m_shockwaveCount; }

    // The HUD's buttons (pause, potion, shockwave) take touches or not.
    void uiTouch(bool on);
    bool isUiTouchOn() const;
    void openUiTouch(float) { uiTouch(true); }
    // The pause button: the pause menu over the stopped battle; nothing while paused.
    void pause(engine::Ref* sender);
    void pausegame();
    // The battle goes on and the item counts refresh; with the pause menu open only the counts
    // refresh, since only the menu's go-on resumes a battle under it, and so on a booked run.
    void resumegame();
    void createPauseLayer();
    void closePauseLayer();
    void setMenuP(float);
    void CBgoon(engine::Ref* sender);
    // Back to the pre-battle screen; the run is not booked.
    void CBrestart(engine::Ref* sender);
    // Leaving the app: a running battle that is not paused pauses into the pause menu.
    void comeToBackground(engine::Ref* sender);
    bool isPaused() const { return paused != 0; }
    engine::Node* pauseLayer() const { return m_pauseLayer; }

    // The end of the run ("pause_gohome" and the revive box's give-up): books it, then offers
    // each reached honor in a box, then the result screen. A run already booked goes no
    // further, so a second go-home books nothing; the pause menu closes with the booking.
    void goHome(engine::Ref* sender = nullptr);
    // Opens the award box of entry i of honor list 2 or 3; nothing while a box is open.
    void createHonnorCompleteLayer(int list, int i);
    // The claim buttons; the button's tag is the entry.
    void goToHonnor_2(engine::Ref* button);
    void goToHonnor_3(engine::Ref* button);
    // The claim's confirmation: the honor checks again.
    void goHomeOver(engine::Ref* sender);
    void goHomeFin();
    engine::Node* honnorBox() const { return m_honnorBox; }
    engine::LabelAtlas* distanceRow(int i) const { return m_distanceRows[i]; }
    engine::Sprite* distanceUnit(int i) const { return m_distanceUnits[i]; }
    engine::LabelAtlas* coinLabel() const { return m_coinLabel; }
    engine::LabelAtlas* thousandPopup() const { return m_thousandPopup; }
    FlickerProgressBar* hpBar() const { return m_hpBar; }

private:
    // The nodes on the scene's alert layer: a pop-one alert posted while it holds any is dropped.
    static int alertCount();
    void claimHonor(int list, engine::Ref* button);

    // Closes the box and brings the chosen hero back.
    void completeFuhuo();

    void buildReadouts();

    bool counting = false;
    uint8_t paused = 0;
    engine::LabelAtlas* m_distanceRows[3] = {};
    engine::Sprite* m_distanceUnits[3] = {};
    const char* m_distanceUnitShown[3] = {};  // the unit each row's picture was last made from
    engine::LabelAtlas* m_coinLabel = nullptr;
    FlickerProgressBar* m_hpBar = nullptr;
    engine::LabelAtlas* m_thousandPopup = nullptr;
    engine::LabelAtlas* m_shockwaveCount = nullptr;
    engine::MenuItemSprite* m_potionButton = nullptr;
    engine::MenuItem* m_shockwaveButton = nullptr;
    engine::Node* m_redFlash = nullptr;
    DT* m_countdown = nullptr;
    engine::Menu* m_hudMenu = nullptr;
    engine::Node* m_pauseLayer = nullptr;
    engine::Menu* m_pauseMenu = nullptr;
    engine::Node* m_fuhuoBox = nullptr;
    engine::Node* m_newerHint = nullptr;  // held by this layer while shown
    bool m_fuhuoOpen = false;             // false from the box's closing on
    int m_chosenHero = 0;
    engine::Node* m_honnorBox = nullptr;
};
