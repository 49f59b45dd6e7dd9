#pragma once
// The share service as the game sees it: report lines for the picture and the share, and
// the booking of the share answer. A share answer counts only for a share that was asked
// for and not answered yet, so an answer nobody asked for grants nothing.
#include "Singleton.h"

#include <string>

class PlenvoManager : public Singleton<PlenvoManager> {
public:
    virtual void test();
    virtual void setImgPath(std::string path);
    virtual void callWX();

    // True, once per share asked for, when the share answer may be rewarded.
    bool takeShareAnswer();

private:
    int m_sharesAsked = 0;
};
