#include "OpenPurchases.h"

OpenPurchases* OpenPurchases::getInstance() {
    static OpenPurchases* instance = new OpenPurchases();
    return instance;
}

void OpenPurchases::open(int itemId) { ++m_open[itemId]; }

bool OpenPurchases::close(int itemId) {
    auto it = m_open.find(itemId);
    if (it == m_open.end()) return false;
    if (--it->second == 0) m_open.erase(it);
    return true;
}

int OpenPurchases::count(int itemId) const {
    auto it = m_open.find(itemId);
    return it == m_open.end() ? 0 : it->second;
}

void OpenPurchases::clear() { m_open.clear(); }
