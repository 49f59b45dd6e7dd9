#pragma once
// Paid purchases that were started with the Java payment service and not answered yet.
// A payment answer is honoured only when it closes one of these, so a repeated, forged
// or unasked-for answer grants nothing. The payment service never tells a cancelled purchase,
// so an item holds at most one open purchase: buying it again after a cancel keeps that one,
// and one paid answer leaves nothing open for a later copy of it. Kept in memory: used on the
// GL thread only.
#include <set>

class OpenPurchases {
public:
    static OpenPurchases* getInstance();

    // Opens the item's purchase; one already open stays the only one.
    void open(int itemId);
    // True, and the item's open purchase closed, when there was one.
    bool close(int itemId);
    bool isOpen(int itemId) const;
    void clear();

private:
    std::set<int> m_open;
};
