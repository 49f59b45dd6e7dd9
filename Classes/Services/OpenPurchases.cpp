/*
 * Holds open item ids in a set, so opening twice changes nothing and close succeeds once until the
 * next open.
 */
#include "OpenPurchases.h"

OpenPurchases* OpenPurchases::getInstance() {
    static OpenPurchases* instance = new OpenPurchases();
    return instance;
}

void OpenPurchases::open(int itemId) { m_open.insert(itemId); }

bool OpenPurchases::close(int itemId) { return m_open.erase(itemId) > 0; }

bool OpenPurchases::isOpen(int itemId) const { return m_open.count(itemId) > 0; }

void OpenPurchases::clear() { m_open.clear(); }
