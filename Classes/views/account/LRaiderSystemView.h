/*
 * Declares a view whose page can be opened and removed many times while the MWebView object stays
 * the same.
 */
#pragma once

#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

class MWebView;

/// The game's guide: the server's web page, as a tab or as a popup.
class LRaiderSystemView : public FromLayout<LRaiderSystemView, "RaiderSystemView.ccbi">,
                          public mlib::MEventDispatcher,
                          public LMainSceneTab {
public:
    void onTabShown() override;
    void onTabHidden() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showPage();
    void removePage();
    void onCloseTapped();

    Ref<engine::Layer> placeholderLayer;
    Ref<MWebView> webView;
    // Changed only by showPage and removePage. It tells whether the page is open, not whether
    // webView exists, which onLoaded creates once.
    bool isPageShown = false;
};
