#pragma once
// The one door to sound: looping background music by number and short effects by name,
// each with its own mute flag. Files are found through the asset search paths.
#include <string>

class QKSoundManager {
public:
    static QKSoundManager* sharedManager();
    bool init();

    // Muting pauses the music that plays; unmuting resumes it (it never starts music).
    void setBackgroundMute(bool mute);
    // Effects already playing go on.
    void setEffectMute(bool mute) { m_effectMute = mute; }
    bool isBackgroundMute() const { return m_backgroundMute; }
    bool isEffectMute() const { return m_effectMute; }
    // The volume stays the engine's.
    void setBackgroundVolume(float) {}
    void setEffectVolume(float) {}

    void playBackground(const std::string& path);
    void playEffect(const std::string& path);
    // "background<n>.mp3": 1 the battle, 2 the menus.
    void playbackgroundMusic(int n);
    void stopbackgroundMusic(bool release);

    void playAlert() { playEffect("alert_big.wav"); }
    void playDie() { playEffect("ch_die.wav"); }
    void playClearScreen() { playEffect("clear_screen.wav"); }
    void playCommend() { playEffect("commend.wav"); }
    void playCrit() { playEffect("critical.wav"); }
    void playFireExplo() { playEffect("fire_explo.wav"); }
    void playGetCoin() { playEffect("get_coin.wav"); }
    void playGetGem() { playEffect("get_gem.wav"); }
    void playGetInvincible() { playEffect("get_invincible.wav"); }
    void playGetItem() { playEffect("get_item.wav"); }
    void playUiButton() { playEffect("ui_button.wav"); }
    void playNews() { playEffect("news.mp3"); }
    void playExplode() { playEffect("explosion.wav"); }
    void playSoundreadyA() { playEffect("soundready_a.mp3"); }
    void playSoundreadyB() { playEffect("soundready_b.mp3"); }
    void playEffectChouchong() { playEffect("chouchong.mp3"); }
    // "FishDying%02d.mp3".
    void playFishDyingEffect(int n);

private:
    QKSoundManager() = default;

    bool m_backgroundMute = false;
    bool m_effectMute = false;
};
