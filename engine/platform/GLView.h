#pragma once
#include <map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

enum class ResolutionPolicy {
    // The whole design area stays visible at its aspect ratio, centred, with bars on two sides.
    ShowAll,
};

// The surface frames are shown on: its frame size in pixels, the design resolution the game
// lays out in, the viewport that maps one onto the other, and the conversion of platform
// touches into design points. This base has no GL context and draws nothing (headless runs);
// window and offscreen views derive from it.
class GLView : public Ref {
public:
    static GLView* create();
    // The view the platform set up, or a GL-less one made on first use.
    static GLView* sharedOpenGLView();
    static void setSharedOpenGLView(GLView* view);

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    const Size& getDesignResolutionSize() const { return designSize_; }
    // In frame pixels, origin bottom-left.
    const Rect& getViewPortRect() const { return viewport_; }
    // Frame pixels per design point.
    float getScale() const { return scale_; }

    // Frame pixels (origin top-left, y down, as windows report them) to design points and back.
    Vec2 frameToDesign(const Vec2& framePoint) const;
    Vec2 designToFrame(const Vec2& designPoint) const;

    // Platform touches; ids are the platform's finger ids.
    void handleTouch(TouchDispatcher::Phase phase, int id, const Vec2& designPoint);
    void handleFrameTouch(TouchDispatcher::Phase phase, int id, const Vec2& framePoint) {
        handleTouch(phase, id, frameToDesign(framePoint));
    }
    // Cancels every touch in progress (the surface went away or the app left).
    void cancelAllTouches();

    virtual bool isOpenGLReady() const { return false; }
    virtual void makeCurrent() {}
    // Starts a frame: viewport and clear.
    virtual void beginFrame() {}
    virtual void swapBuffers() {}
    // The director is done with the view.
    virtual void end() {}

protected:
    GLView() = default;
    // Called when the viewport changes, so a GL view can apply it.
    virtual void viewportChanged() {}

private:
    void updateViewport();

    Size frameSize_;
    Size designSize_;
    bool hasDesignSize_ = false;
    Rect viewport_;
    float scale_ = 1;
    std::map<int, RefPtr<Touch>> touches_;
};

}  // namespace engine
