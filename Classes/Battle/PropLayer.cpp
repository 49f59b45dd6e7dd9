#include "PropLayer.h"

#include "PropObj.h"
#include "battle_data.h"
#include "engine/base/Array.h"

namespace {

constexpr int kDropPool = 3;

}  // namespace

PropObj* PropLayer::Create(int kind, int x, int y) {
    PropObj* drop = m_pool.dequeueResuableObjectWithIdentifier(kDropPool);
    if (!drop) drop = PropObj::create();
    drop->CreateProp(kind);
    drop->setContentSize(engine::Size(60, 66.64f));
    drop->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    addChild(drop);
    drop->Fly();
    battle_data::getInstance()->propList->addObject(drop);
    return drop;
}

void PropLayer::removeProp(PropObj* drop) {
    engine::RefPtr<PropObj> keep(drop);
    drop->stopAllActions();
    m_pool.addObject(drop, kDropPool);
    drop->removeFromParentAndCleanup(true);
}
