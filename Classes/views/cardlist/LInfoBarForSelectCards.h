#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

/// The bar under a line-up list: the supply of the chosen cards against the cap, and the button that confirms them.
class LInfoBarForSelectCards : public FromLayout<LInfoBarForSelectCards, "InfoBarForSelectCards.ccbi">,
                               public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_OK_TAPPED = "event_ok";

    /// Whose cap counts.
    enum Type : unsigned { TYPE_PLAYER = 1, TYPE_BRAVE_ARENA = 2 };

    /// Shows with the next `reloadData`.
    Property<unsigned> supply;

    Property<Ref<engine::Label>> lblCap;
    Property<Ref<engine::Button>> btnExpandEquip;  ///< the confirm button
    Property<Ref<engine::Scale9Sprite>> spriteBg;
    Property<Ref<engine::Sprite>> spriteTips;

    /// Redraws too.
    void type(unsigned newType);
    void reloadData();
    /// Fits the background to the contents.
    void adjustSize();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    unsigned supplyCap() const;

    unsigned teamType = TYPE_PLAYER;
};
