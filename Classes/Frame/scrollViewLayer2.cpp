/*
 * Changes just the last step of a page move; the page arithmetic stays in scrollViewLayer.
 */
#include "scrollViewLayer2.h"

scrollViewLayer2* scrollViewLayer2::create() { return engine::createObject<scrollViewLayer2>(); }

void scrollViewLayer2::moveContentToX(float x) {
    engine::ScrollView* view = getScrollView();
    view->setContentOffsetInDuration(engine::Vec2(x, view->getContentOffset().y), 0.1f);
}
