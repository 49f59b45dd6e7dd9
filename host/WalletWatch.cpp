/*
 * Compares the player's gems and coins with those of the previous check and logs changes that no
 * noted event accounts for. Between checks the note calls gather purchases, paid answers and
 * player acts; check weighs the changes against them, drops stale payments and clears the frame's
 * spending. A purchase must therefore be noted before the check of its own frame, and start must
 * take the opening balances before anything is compared.
 */
#include "WalletWatch.h"

#include <algorithm>
#include <string>

#include "ScreenGlance.h"
#include "UserInfo.h"
#include "ViolationLog.h"

namespace host {

namespace {
constexpr int kBattleScene = 3, kResultScene = 10;
}

void WalletWatch::start() {
    started_ = true;
    gems_ = UserInfo::GetInstance()->gems;
    coins_ = UserInfo::GetInstance()->getMyCoin();
    spent_ = 0;
    paid_.clear();
}

void WalletWatch::noteSpend(int gems) { spent_ += gems; }

void WalletWatch::notePaid(long frame, bool gemPack) {
    if (gemPack) paid_.push_back(frame);
    lastAct_ = frame;
}

void WalletWatch::check(long frame, const ScreenGlance& glance) {
    // Recorded even before start, so the first watched purchase already has a box to be measured
    // against.
    if (glance.topBox) {
        boxNumbers_ = numbersShown(glance.topBox);
        boxFrame_ = frame;
    }
    if (!started_) return;
    const UserInfo& user = *UserInfo::GetInstance();
    checkGems(frame, user.gems);
    checkCoins(frame, user.getMyCoin(), glance);
    // A paid answer noted at frame 100 survives the check of frame 212 and is dropped at the end
    // of the check of frame 213.
    paid_.erase(std::remove_if(paid_.begin(), paid_.end(), [&](long at) { return frame - at > kAnswerFrames; }),
                paid_.end());
    spent_ = 0;
    lastScene_ = glance.scene;
}

void WalletWatch::checkGems(long frame, int gems) {
    if (gems < 0) log_.add(frame, "gems negative", "gems " + std::to_string(gems));
    const int change = gems - gems_;
    gems_ = gems;
    // The box may close in the very frame of the purchase, so its numbers hold for one frame more.
    // If it showed 10 and 20, a purchase of 30 is logged and one of 20 is not.
    if (spent_ > 0 && frame - boxFrame_ <= kBoxFrames && !boxNumbers_.empty() &&
        spent_ > *std::max_element(boxNumbers_.begin(), boxNumbers_.end()))
        log_.add(frame, "purchase above the box's price",
                 "a purchase asked " + std::to_string(spent_) + " gems; the box before it showed no such price");
    // With 30 asked, a fall of 50 is logged and a fall of 20 passes.
    if (change < 0 && -change > spent_)
        log_.add(frame, spent_ > 0 ? "purchase took more than its price" : "gems taken without a purchase",
                 "gems fell by " + std::to_string(-change) + ", purchases asked " + std::to_string(spent_));
    if (change > 0) {
        if (paid_.empty())
            log_.add(frame, "gems given without a payment", "gems rose by " + std::to_string(change));
        else
            paid_.erase(paid_.begin());
    }
}

void WalletWatch::checkCoins(long frame, int coins, const ScreenGlance& glance) {
    if (coins < 0) log_.add(frame, "coins negative", "coins " + std::to_string(coins));
    const int change = coins - coins_;
    coins_ = coins;
    if (change == 0) return;
    // The previous scene counts too, because coins booked as a battle ends may first be seen on
    // the scene after it.
    const bool inRun = glance.scene == kBattleScene || glance.scene == kResultScene || lastScene_ == kBattleScene;
    if (!inRun && frame - lastAct_ > kActFrames)
        log_.add(frame, "coins changed without a cause",
                 "coins " + std::string(change > 0 ? "rose" : "fell") + " by " + std::to_string(std::abs(change)) +
                     " on scene " + std::to_string(glance.scene) + ", " + std::to_string(frame - lastAct_) +
                     " frames after the last input");
}

}  // namespace host
