#pragma once

#include "Classes/views/common/View.h"

/// The merchant who offers a newly triggered gift pack, with words for a success or for a setback, and a button that
/// opens the pack.
class LCustomGiftPackTriggerView : public FromLayout<LCustomGiftPackTriggerView, "CustomGiftPackTriggerView.ccbi"> {
public:
    void reloadData();
    void adjust();
    void onEnter() override;

    Property<Ref<engine::Layer>> layerContent, layerName, layerDesc;
    Property<Ref<engine::Scale9Sprite>> spriteBG;
    Property<Ref<engine::Sprite>> spriteVavud;
    Property<Ref<engine::Label>> lblDesc;
    Property<Ref<engine::Button>> btnOpen;

private:
    void bind(engine::Bindings& layout) override;
    void onOpenTapped();
};
