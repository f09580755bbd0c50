/*
 * Passes a web view's page, place and size on to the activity, which takes whole pixels, so design
 * points are multiplied by the content scale factor on the way.
 */
#include "mlib/ccext/MUtils.h"
#include "mlib/ccext/MWebView.h"
#include "mlib/ccext/android/MActivityCall.h"

using namespace engine;

namespace {

class MWebViewImplAndroid : public MWebViewImpl {
public:
    void showWebView(const std::string& url) override {
        mlib::call_activity("openWebView", "(Ljava/lang/String;)V", {url});
    }

    void removeWebView() override { mlib::call_activity("removeWebView", "()V"); }

    /// Not logged: it happens every frame.
    void setPosition(Point world) override {
        activity::call(activity::JavaClass::App, "setPos", "(II)V", {toPixels(world.x), toPixels(world.y)});
    }

    void setContentSize(Size size) override {
        mlib::logInfo("webview width = %g, height = %g", size.width, size.height);
        mlib::call_activity("setWebViewSize", "(II)V", {toPixels(size.width), toPixels(size.height)});
    }

private:
    // The factor is read on each call, so a resized frame is followed. The cast drops the
    // fraction: at 1.125, 100 points become 112 pixels.
    static int toPixels(float points) { return static_cast<int>(points * mlib::get_content_scale_factor()); }
};

}  // namespace

std::unique_ptr<MWebViewImpl> __createSystemWebView() {
    return std::make_unique<MWebViewImplAndroid>();
}
