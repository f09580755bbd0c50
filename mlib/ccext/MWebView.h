#pragma once

#include "engine/scene/Node.h"

#include <memory>

/// The platform's half of a web view. Places and sizes are in design points.
class MWebViewImpl {
public:
    virtual ~MWebViewImpl() = default;
    virtual void showWebView(const std::string& url) = 0;
    virtual void removeWebView() = 0;
    /// Of the top-left corner, in world space.
    virtual void setPosition(engine::Point world) = 0;
    virtual void setContentSize(engine::Size size) = 0;
};

/// Each platform defines it.
std::unique_ptr<MWebViewImpl> __createSystemWebView();

/// Stands for a web view that the platform draws over the game, and keeps that view where the node is.
class MWebView : public engine::Node {
public:
    static MWebView* create() { return engine::make<MWebView>(); }

    void initWithSize(engine::Size size);
    void showWebView(const std::string& url) { impl_->showWebView(url); }
    void removeWebView() { impl_->removeWebView(); }

    void visit(engine::Renderer& renderer) override;

private:
    std::unique_ptr<MWebViewImpl> impl_ = __createSystemWebView();
};
