#pragma once
// The player's gems and coins under random play: never negative, and never changed without a
// cause the game names. Gems fall only by a purchase, by no more than the purchase asked, which
// is no more than the box that was up until it (its confirmation) showed; they rise only by a paid answer that
// closed an open purchase (once per answer). Coins change only soon after the player acted
// (a tap, a key, a paid or share answer: purchases, sales, rewards, level-ups), or in a run
// and on its result screen.
#include <vector>

namespace host {

class ViolationLog;
struct ScreenGlance;

class WalletWatch {
public:
    explicit WalletWatch(ViolationLog& log) : log_(log) {}

    // From now on (after the start-up's own repairs); until then nothing is checked.
    void start();
    // A purchase asked the game server for `gems` (its trace line), this frame.
    void noteSpend(int gems);
    // The player touched or pressed a key; a paid answer that closes an open purchase (a gem
    // pack's credits gems, a carrier item's coins or a pet); a share answer.
    void notePlayerAct(long frame) { lastAct_ = frame; }
    void notePaid(long frame, bool gemPack);
    void noteShare(long frame) { lastAct_ = frame; }
    // After each frame.
    void check(long frame, const ScreenGlance& glance);

private:
    static constexpr long kActFrames = 6 * 56;     // a purchase's poll and time-out, with its bounce
    static constexpr long kAnswerFrames = 2 * 56;  // a paid answer reaches the frame thread by then
    static constexpr long kBoxFrames = 1;          // a box up on the frame before named the price

    void checkGems(long frame, int gems);
    void checkCoins(long frame, int coins, const ScreenGlance& glance);

    ViolationLog& log_;
    bool started_ = false;
    int gems_ = 0, coins_ = 0;
    int spent_ = 0;  // asked for this frame
    long lastAct_ = -1000000;
    std::vector<long> paid_;  // frames of paid answers not yet credited
    std::vector<long> boxNumbers_;
    long boxFrame_ = -1000000;
    int lastScene_ = 0;
};

}  // namespace host
