/*
 * Fetches a page on a background thread and shows its text on a sheet that scrolls. open starts
 * the fetch, and poll must be called regularly to pick up the reply and hand it to showPage. page_
 * is valid only during a fetch, and content_ is set only while a page is shown.
 */
#include "host/WebPanel.h"

#include <algorithm>
#include <thread>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/RichText.h"

namespace host {

using namespace engine;

namespace {

constexpr float MARGIN = 16;
constexpr float FONT_SIZE = 22;
constexpr Color3 INK{74, 44, 16};
constexpr Color3 PAPER{255, 240, 200};

float pixelsPerPoint() {
    return director().viewport().size.width / winSize().width;
}

}  // namespace

WebPanel::WebPanel() : LayerColor(PAPER) {
    setIgnoresAnchorForPosition(false);
    // Held by its top left corner, so a new size extends to the right and down.
    setAnchorPoint({0, 1});
    setPosition(0, height());
    setVisible(false);
}

void WebPanel::open(const std::string& url) {
    close();
    setVisible(true);
    // The task copies the address and holds no pointer to the panel, because the detached thread
    // may outlive it.
    std::packaged_task<HttpReply()> fetch([url] { return isWebAddress(url) ? fetchPage(url) : HttpReply(); });
    page_ = fetch.get_future();
    std::thread(std::move(fetch)).detach();
}

void WebPanel::close() {
    setVisible(false);
    removeAllChildren();
    content_ = nullptr;
    // Drops the fetch without waiting; a late reply is never shown.
    page_ = {};
    scrolled_ = 0;
}

void WebPanel::setTopLeft(Point pixel) {
    setPosition(pixel / pixelsPerPoint());
}

void WebPanel::setPixelSize(Size pixels) {
    setContentSize(pixels / pixelsPerPoint());
    scrollBy(0);
}

void WebPanel::poll() {
    if (!isLoading() || page_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() also empties the future, so each reply is shown once.
    const HttpReply reply = page_.get();
    showPage(reply.status == 200 ? reply.body : "Страница недоступна");
}

void WebPanel::showPage(const std::string& html) {
    auto* page = RichText::create("", width() - 2 * MARGIN);
    page->setFontSize(FONT_SIZE);
    page->setFillColor(INK);
    page->setText(html);
    content_ = page;
    content_->setAnchorPoint({0, 1});
    addChild(content_);
    scrollBy(0);
}

void WebPanel::scrollBy(float distance) {
    if (!content_) return;
    // A page 600 high in a panel of 400 scrolls up to 600 + 32 - 400 = 232; a shorter one stays at
    // 0.
    scrolled_ = std::clamp(scrolled_ + distance, 0.f, std::max(0.f, content_->height() + 2 * MARGIN - height()));
    content_->setPosition(MARGIN, height() - MARGIN + scrolled_);
}

void WebPanel::drawTree(Renderer& renderer) {
    renderer.pushScissor({{0, 0}, contentSize()});
    LayerColor::drawTree(renderer);
    renderer.popScissor();
}

}  // namespace host
