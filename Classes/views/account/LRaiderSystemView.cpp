/*
 * Opens and removes a web page as its view is loaded, shown or hidden as a tab, closed or taken
 * off the screen. All these paths go through showPage and removePage, which share one flag, so
 * they may overlap or repeat without opening or removing the page twice.
 */
#include "Classes/views/account/LRaiderSystemView.h"

#include "Classes/memory/LMemory.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MWebView.h"

const LayoutLoader<LRaiderSystemView> LRaiderSystemViewLoader;

void LRaiderSystemView::bind(engine::Bindings& layout) {
    layout.member("placeholderLayer", placeholderLayer);
    layout.tap("onCloseTapped", this, &LRaiderSystemView::onCloseTapped);
}

void LRaiderSystemView::onLoaded() {
    constexpr Point PAGE_PLACE{0, 5};
    webView = MWebView::create();
    placeholderLayer->parent()->addChild(webView);
    webView->setPosition(PAGE_PLACE);
    showPage();
}

void LRaiderSystemView::onTabShown() {
    showPage();
}

void LRaiderSystemView::onTabHidden() {
    removePage();
}

/// The phone draws the page over everything, so it must not outlast the view, however that goes.
void LRaiderSystemView::onExit() {
    removePage();
    Layer::onExit();
}

void LRaiderSystemView::showPage() {
    // The exchange sets the flag and yields its old value: onLoaded opens the page, and an
    // onTabShown right after it returns here.
    if (std::exchange(isPageShown, true)) return;
    webView->initWithSize(placeholderLayer->contentSize());
    webView->showWebView(LMemory::SharedInstance()->quaFileList());
}

void LRaiderSystemView::removePage() {
    if (std::exchange(isPageShown, false)) webView->removeWebView();
}

void LRaiderSystemView::onCloseTapped() {
    removePage();
    mlib::MScreenManager::closePopup(this);
}
