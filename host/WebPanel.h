#pragma once

#include <future>
#include <string>

#include "engine/scene/Layer.h"
#include "host/Http.h"

namespace host {

/// The phone's web view: a white sheet over the game that shows the text of a page and can be dragged up and down.
class WebPanel : public engine::LayerColor {
public:
    WebPanel();

    /// Shows the panel and starts to fetch the page. Only http and https pages are fetched.
    void open(const std::string& url);
    void close();
    /// Both in pixels of the game's content, measured from the bottom left of the design area.
    void setTopLeft(engine::Point pixel);
    void setPixelSize(engine::Size pixels);

    /// Shows the page once it has arrived.
    void poll();
    bool isLoading() const { return page_.valid(); }
    void scrollBy(float distance);

private:
    void drawTree(engine::Renderer& renderer) override;
    void showPage(const std::string& html);

    std::future<HttpReply> page_;
    engine::Ref<engine::Node> content_;
    float scrolled_ = 0;
};

}  // namespace host
