/*
 * Turns drags on a scroll view into page changes and taps into callbacks. A touch stores its
 * start, each move updates isMoved and moveDir from it, and the release either reports a tap or
 * snaps through adjustScrollView(). The snap and the goTo calls work out the new offset from the
 * present one and keep pageNow in step with it. build() comes first, since it replaces the scroll
 * view and resets the page number and the callbacks.
 */
#include "scrollViewLayer.h"

#include <cmath>
#include <cstdlib>

#include "ScreenSize.h"
#include "StringUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;

scrollViewLayer* scrollViewLayer::create() { return createObject<scrollViewLayer>(); }

bool scrollViewLayer::init() {
    if (!Layer::init()) return false;
    touchLimit = 0;
    xpj = true;
    return true;
}

void scrollViewLayer::build(Node* content, const Size& contentSize, const Size& viewSize, const Vec2& position,
                            const Vec2& offset, ScrollViewDirection direction) {
    pageNow = 1;
    // Callbacks set before this call are lost, so they are set after it; pageMax keeps its value.
    pageTap = pageChanged = point = Callback();
    Layer* container = Layer::create();
    container->addChild(content, 1);
    for (Node* node : {static_cast<Node*>(content), static_cast<Node*>(container)}) {
        node->setAnchorPoint(Vec2(0, 0));
        node->setPosition(Vec2(0, 0));
    }
    if (scrollView) removeChild(scrollView);
    scrollView = ScrollView::create(viewSize);
    scrollView->setContainer(container);
    scrollView->setContentSize(contentSize);
    scrollView->setPosition(position);
    scrollView->setAnchorPoint(Vec2(0, 0));
    scrollView->setContentOffset(offset, false);
    scrollView->setTouchEnabled(true);
    scrollView->setDelegate(this);
    scrollView->setDirection(direction);
    addChild(scrollView, 3);
}

void scrollViewLayer::setPageMax(int n) {
    pageMax = n;
    pageMin = 1;
}

// Targets are kept as plain pointers, so each has to outlive its use here.
void scrollViewLayer::setCallback(Ref* target, SEL_CallFuncO selector) { pageTap = {target, selector}; }
void scrollViewLayer::setCallback_refreshPage(Ref* target, SEL_CallFuncO selector) { pageChanged = {target, selector}; }
void scrollViewLayer::setCallback_point(Ref* target, SEL_CallFuncO selector) { point = {target, selector}; }

bool scrollViewLayer::readPoint(Ref* object, int& x, int& y) {
    auto* where = dynamic_cast<Dictionary*>(object);
    auto* xText = where ? dynamic_cast<String*>(where->objectForKey("x")) : nullptr;
    auto* yText = where ? dynamic_cast<String*>(where->objectForKey("y")) : nullptr;
    x = xText ? xText->intValue() : 0;
    y = yText ? yText->intValue() : 0;
    return xText && yText;
}

// With the offset at -600.5, a tap at x = 100 is reported as 100 + 600 = 700, and 700 - 600 gives
// 100 back here.
bool scrollViewLayer::contentPointAt(int x, int y, Vec2& inContent) const {
    if (!scrollView) return false;
    // The callback's x has the content's offset taken off: put it back for the tap's place.
    const Vec2 world(static_cast<float>(x) + std::trunc(offsetX()), static_cast<float>(y));
    if (!scrollView->windowContainsWorldPoint(world)) return false;
    inContent = scrollView->getContainer()->convertToNodeSpace(world);
    return true;
}

void scrollViewLayer::onEnter() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
    Layer::onEnter();
}

void scrollViewLayer::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Layer::onExit();
}

bool scrollViewLayer::touchBegan(Touch* touch) {
    if (pageMax == 0) return true;
    isMoved = false;
    startPoint = touch->getLocation();
    return true;
}

void scrollViewLayer::touchMoved(Touch* touch) {
    if (pageMax == 0) return;
    // Measured from the start of the touch, not the last move: with a limit of 10, a drag out to
    // 30 and back to 4 counts as a tap again.
    const Vec2 d = touch->getLocation() - startPoint;
    // Any direction counts: a sideways drag is never a tap.
    isMoved = std::fabs(d.x) > touchLimit || std::fabs(d.y) > touchLimit;
    getMoveDir(d);
}

void scrollViewLayer::touchEnded(Touch* touch) {
    // Taken off the stage while this touch was being handed out (a tap elsewhere switched the
    // scene): its callbacks' targets may be gone with the old screen.
    if (!isRunning()) return;
    if (pageMax == 0 || !scrollView || scrollView->getDirection() != ScrollViewDirection::Horizontal) return;
    const Vec2 at = touch->getLocation();
    if (!isMoved) {
        // The page callback wins over the point callback, and either one ends the touch without a
        // snap.
        if (pageTap.isSet()) {
            callWithPage(pageTap);
            return;
        }
        if (point.isSet()) {
            RefPtr<Dictionary> where(Dictionary::create());
            const int x = static_cast<int>(at.x - std::trunc(offsetX()));
            where->setObject(String::create(StringUtil::toString(x)), "x");
            where->setObject(String::create(StringUtil::toString(static_cast<int>(at.y))), "y");
            point.call(where.get());
            return;
        }
    }
    if (std::fabs(at.x - startPoint.x) <= 3) return;
    adjustScrollView(at);
}

int scrollViewLayer::getMoveDir(const Vec2& d) {
    // A finger moving right pulls in the page before (-1), one moving left the page after (1).
    moveDir = d.x > 0 ? -1 : d.x < 0 ? 1 : 0;
    return moveDir;
}

float scrollViewLayer::offsetX() const { return scrollView->getContentOffset().x; }

float scrollViewLayer::remainder() const {
    // The integer part's remainder, with the sign of the offset (C++ % truncates).
    return static_cast<float>(static_cast<int>(offsetX()) % SCREEN_WIDTH);
}

void scrollViewLayer::callWithPage(const Callback& callback) const {
    callback.call(String::create(StringUtil::toString(pageNow)));
}

// For a width of 480: page 1 dragged left by 100 has ox = rem = -100, so the target is -100 - 380
// = -480, page 2. Dragged right by 100 from there, ox = rem = -380 and the target is 0, page 1. On
// page 3, the last, a drag left by 50 gives ox = -1010 and rem = -50, and the content goes back to
// -960.
void scrollViewLayer::adjustScrollView(const Vec2&) {
    if (!xpj || !scrollView) return;
    scrollView->unscheduleAllSelectors();
    const float ox = offsetX(), rem = remainder();
    float target;
    if (moveDir == 1) {
        target = ox - (SCREEN_WIDTH + rem);
        if (++pageNow > pageMax) {
            pageNow = pageMax;
            target = ox - rem;
        }
    } else {
        target = ox - rem;
        if (--pageNow < pageMin) pageNow = pageMin;
    }
    // Reported before the content moves, and also when the page number was held at an end.
    if (pageChanged.isSet()) callWithPage(pageChanged);
    moveContentToX(target);
}

// From page 3 at rest (ox = -960, rem = 0, width 480) the target is -480. Unlike a snap, this
// ignores xpj and reports no page change; goToRight() does the same the other way.
void scrollViewLayer::goToLeft() {
    if (!scrollView) return;
    scrollView->unscheduleAllSelectors();
    const float ox = offsetX(), rem = remainder();
    float target = ox - (rem - SCREEN_WIDTH);
    if (--pageNow < pageMin) {
        pageNow = pageMin;
        target = ox - rem;
    }
    moveContentToX(target);
}

void scrollViewLayer::goToRight() {
    if (!scrollView) return;
    scrollView->unscheduleAllSelectors();
    const float ox = offsetX(), rem = remainder();
    float target = ox - (SCREEN_WIDTH + rem);
    if (++pageNow > pageMax) {
        pageNow = pageMax;
        target = ox - rem;
    }
    moveContentToX(target);
}

// Moves by the difference in pages, so it counts on the content resting at pageNow: from page 1 at
// 0 to page 3 is 0 - 2 × 480 = -960. It glides in both classes, as moveContentToX() is not used.
void scrollViewLayer::goToPage(int n) {
    if (!scrollView) return;
    const int page = n < pageMin ? pageMin : (n > pageMax ? pageMax : n);
    const float x = offsetX() - static_cast<float>((page - pageNow) * SCREEN_WIDTH);
    pageNow = page;
    scrollView->setContentOffsetInDuration(Vec2(x, scrollView->getContentOffset().y), 0.1f);
}

void scrollViewLayer::moveContentToX(float x) {
    scrollView->setContentOffset(Vec2(x, scrollView->getContentOffset().y), false);
}
