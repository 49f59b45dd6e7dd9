#include "OpenPurchases.h"

OpenPurchases* OpenPurchases::getInstance() {
    static OpenPurchases* instance = new OpenPurchases();
    return instance;
}

void OpenPurchases::open(int itemId) { ++open_[itemId]; }

bool OpenPurchases::close(int itemId) {
    auto it = open_.find(itemId);
    if (it == open_.end()) return false;
    if (--it->second == 0) open_.erase(it);
    return true;
}

int OpenPurchases::count(int itemId) const {
    auto it = open_.find(itemId);
    return it == open_.end() ? 0 : it->second;
}

void OpenPurchases::clear() { open_.clear(); }
