/*
 * Turns game events into calls of static Java methods, passing a single integer as it is and
 * several values as one text. The three carrier payments take another path and give callpay the
 * item alone.
 */
#include "TarvuAndroid.h"

#include "JavaBridge.h"
#include "Utility.h"

namespace {
const char* const kTarvu = "com/zof/drimlox/Tarvu";
const char* const kTextSignature = "(Ljava/lang/String;)V";

// A hyphen goes in front of a part once the text is no longer empty: 30, 5 and 2 become "30-5-2".
std::string joined(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += '-';
        text += part;
    }
    return text;
}

std::string number(int n) { return Utility::intToString(n); }
}  // namespace

void TarvuAndroid::login(int coins) { callStaticJavaMethodParamI(kTarvu, "LoginTv", "(I)V", coins); }

void TarvuAndroid::onRegister() { callStaticJavaMethod(kTarvu, "onRegister", "()V"); }

void TarvuAndroid::pay(int a, int b) {
    callStaticJavaMethodParamS(kTarvu, "pays", kTextSignature, joined({number(a), number(b)}));
}

void TarvuAndroid::task(int honorNumber) { callStaticJavaMethodParamI(kTarvu, "task", "(I)V", honorNumber); }

void TarvuAndroid::buyItem(int total, int item, int count) {
    callStaticJavaMethodParamS(kTarvu, "buyItem", kTextSignature, joined({number(total), number(item), number(count)}));
}

void TarvuAndroid::useItem(int item, int count) {
    callStaticJavaMethodParamS(kTarvu, "useItem", kTextSignature, joined({number(item), number(count)}));
}

// The order of the parts is the contract with the Java side: a = 1, text = "x", b = 2 and c = 3
// arrive as "1-x-2-3".
void TarvuAndroid::mmpay(int a, std::string text, int b, int c) {
    callStaticJavaMethodParamS("com/zof/drimlox/mmpay", "pay", kTextSignature,
                               joined({number(a), text, number(b), number(c)}));
}

void TarvuAndroid::ydpay(int, std::string, int item, int) { callpay(item); }

void TarvuAndroid::ltpay(int, std::string, int item, int) { callpay(item); }

void TarvuAndroid::dxpay(int, std::string, int item, int) { callpay(item); }
