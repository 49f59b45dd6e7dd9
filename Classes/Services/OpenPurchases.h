#pragma once
// Paid purchases that were started with the Java payment service and not answered yet.
// A payment answer is honoured only when it closes one of these, so a repeated, forged
// or unasked-for answer grants nothing. Kept in memory: used on the GL thread only.
#include <map>

class OpenPurchases {
public:
    static OpenPurchases* getInstance();

    void open(int itemId);
    // True, and one open purchase of the item closed, when there was one.
    bool close(int itemId);
    int count(int itemId) const;
    void clear();

private:
    std::map<int, int> m_open;
};
