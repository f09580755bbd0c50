#pragma once

#include "Classes/views/growth/LGrowthListView.h"

class LInfoBarForEnhanceMaterials;

/// The characters that may be fed to the target. The pick is a working copy until the bar's OK stores it.
class LEnhanceMaterialListView
    : public FromLayout<LEnhanceMaterialListView, "EnhanceMaterialListView.ccbi", LGrowthListView> {
public:
    /// The LUserCard::Kind of the target. Only a character has candidates.
    Property<unsigned> type;

    void reloadData() override;
    void onTabShown() override;
    void onExit() override;

private:
    Property<Ref<LCardFilter>>& storedFilter() const override;
    unsigned excludedKinds() const override;
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    bool isForCharacter() const;
    Array<LUserCard> candidates() const;
    void onSelectionChanged();
    void onOkTapped();
    void openInfoBar();
    void pointAtInfoBar();
    void closeInfoBar();

    Ref<engine::Layer> emptyLayer;
    Ref<engine::Scale9Sprite> spriteTipsBg;
    Ref<engine::Label> lblTips;
    Ref<LInfoBarForEnhanceMaterials> viewInfoBar;
};
