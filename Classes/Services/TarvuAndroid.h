#pragma once
// The publisher's SDK as the game sees it: game events become report lines (the values
// stay in the log), and the carrier payments start a paid purchase.
#include "Singleton.h"

#include <string>

class TarvuAndroid : public Singleton<TarvuAndroid> {
public:
    virtual void login(int coins);
    virtual void onRegister();
    virtual void pay(int a, int b);
    virtual void task(int honorNumber);
    virtual void buyItem(int total, int item, int count);
    virtual void useItem(int item, int count);
    virtual void mmpay(int a, std::string text, int b, int c);
    // Carrier payments: each starts the purchase of the item (the other values are the
    // carrier's and stay here).
    virtual void ydpay(int uid, std::string name, int item, int n);
    virtual void ltpay(int uid, std::string name, int item, int n);
    virtual void dxpay(int uid, std::string name, int item, int n);
};
