#pragma once

// The kinds of alert box.
enum AlertType {
    kAlertPlain = 0,
    kAlertBuyCoins = 1,      // 11000 coins for 10 gems
    kAlertRecharge = 2,      // 360 gems for money (paid item 9)
    kAlertFriendId = 3,      // friend ID input
    kAlertBuyShockwave = 4,  // one shockwave for 5 gems
    kAlertBuyHeal = 5,       // one heal potion for 5 gems
};
