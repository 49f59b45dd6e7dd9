#pragma once
#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"

// The engine's scroll view around a content layer, with what the lists and carousels need on
// top: pages one screen wide (SCREEN_WIDTH) that snap after a drag, and three tap callbacks
// (a tap on the page, a page change after a snap, a tap reported as a point). Page n shows
// when the content offset's x is -(n - 1) × SCREEN_WIDTH.
class scrollViewLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static scrollViewLayer* create();
    bool init() override;

    void build(engine::Node* content, const engine::Size& contentSize, const engine::Size& viewSize,
               const engine::Vec2& position, const engine::Vec2& offset, engine::ScrollViewDirection direction);

    // 0 turns the handling of touches off (they are still claimed).
    void setPageMax(int n);
    void setPageNow(int n) { pageNow = n; }
    int getNowPage() const { return pageNow; }
    void setXPJ(bool snap) { xpj = snap; }
    void setTouchLimit(int points) { touchLimit = points; }

    // Called with a string object of the page number.
    void setCallback(engine::Ref* target, engine::SEL_CallFuncO selector);
    void setCallback_refreshPage(engine::Ref* target, engine::SEL_CallFuncO selector);
    // Called with a dictionary of "x" and "y", decimal integer strings.
    void setCallback_point(engine::Ref* target, engine::SEL_CallFuncO selector);
    // The "x" and "y" of a point callback's dictionary; false (0s) for anything else.
    static bool readPoint(engine::Ref* object, int& x, int& y);
    // Where a reported point (x as the point callback gives it, the content's offset taken off)
    // lies in the scrolled content; false when it falls outside the shown window.
    bool contentPointAt(int x, int y, engine::Vec2& inContent) const;

    void goToLeft();
    void goToRight();
    void goToPage(int n);
    int getMoveDir(const engine::Vec2& displacement);
    void adjustScrollView(const engine::Vec2& releasePoint);

    engine::ScrollView* getScrollView() const { return scrollView; }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    scrollViewLayer() = default;

protected:
    // Sets the content offset's x: at once here, over 0.1 s in scrollViewLayer2.
    virtual void moveContentToX(float x);

private:
    struct Callback {
        engine::Ref* target = nullptr;
        engine::SEL_CallFuncO selector = nullptr;
        bool isSet() const { return target && selector; }
        void call(engine::Ref* object) const { (target->*selector)(object); }
    };
    // The content offset's x and its distance past the last page boundary (sign of x).
    float offsetX() const;
    float remainder() const;
    void callWithPage(const Callback& callback) const;

    engine::ScrollView* scrollView = nullptr;
    int touchLimit = 0;
    bool xpj = true;
    bool isMoved = false;
    engine::Vec2 startPoint;
    int pageNow = 1;
    int pageMax = 0;
    int pageMin = 1;
    int moveDir = 0;
    Callback pageTap, pageChanged, point;
};
