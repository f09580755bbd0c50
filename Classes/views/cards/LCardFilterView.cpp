/*
 * Lets the player switch card kinds on and off and writes the choice to an LCardFilter on Apply.
 * The KINDS table drives it all: row i names the flag, filter field and layout parts of
 * toggles[i]. Until Apply, the choice lives only in the selected state of the buttons, so closing
 * drops it.
 */
#include "Classes/views/cards/LCardFilterView.h"

#include "Classes/module/LCardFilter.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MScreenManager;

const LayoutLoader<LCardFilterView> LCardFilterViewLoader;

namespace {

struct ToggleKind {
    LCardFilterView::Flag flag;
    Property<bool> LCardFilter::*field;
    const char* button;
    const char* background;
    const char* handler;
};

// Needs exactly TOGGLE_COUNT rows, since every loop pairs a row with the toggle of the same index.
constexpr ToggleKind KINDS[] = {
    {LCardFilterView::FLAG_STAR1, &LCardFilter::star1, "btnStar1", "spriteStarBG1", "onStar1Tapped"},
    {LCardFilterView::FLAG_STAR3, &LCardFilter::star3, "btnStar3", "spriteStarBG3", "onStar3Tapped"},
    {LCardFilterView::FLAG_STAR4, &LCardFilter::star4, "btnStar4", "spriteStarBG4", "onStar4Tapped"},
    {LCardFilterView::FLAG_STAR5, &LCardFilter::star5, "btnStar5", "spriteStarBG5", "onStar5Tapped"},
    {LCardFilterView::FLAG_STAR6, &LCardFilter::star6, "btnStar6", "spriteStarBG6", "onStar6Tapped"},
    {LCardFilterView::FLAG_FROG, &LCardFilter::frog, "btnFrog", "spriteFrogBG", "onFrogTapped"},
};

}  // namespace

LCardFilterView* LCardFilterView::open(LCardFilter* filter, unsigned flags, engine::Object* owner,
                                       std::function<void()> onApply) {
    auto* view = createWithCCB(engine::winSize());
    // Goes before setFlagEnable, which already reads the filter to select the toggles it touches.
    view->filter(filter);
    view->setFlagEnable(flags, false);
    view->addEventListener(EVENT_POPUP_APPLY, std::move(onApply), owner);
    MScreenManager::popupWithAnimation(view);
    return view;
}

void LCardFilterView::bind(engine::Bindings& layout) {
    for (size_t i = 0; i < TOGGLE_COUNT; ++i) {
        layout.member(KINDS[i].button, toggles[i].button);
        layout.member(KINDS[i].background, toggles[i].background);
        layout.tap(KINDS[i].handler, [](engine::Control* button) { button->setSelected(!button->isSelected()); });
    }
    layout.member("layerStar", layerStar);
    layout.member("layerStar6", layerStar6);
    layout.member("layerFrog", layerFrog);
    layout.tap("onApplyTapped", this, &LCardFilterView::onApplyTapped);
    layout.tap("onCloseTapped", [this] { MScreenManager::closePopup(this); });
}

void LCardFilterView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// Only toggles whose bit is set are touched. The flags 0x1E hold no star or coin bit, so no toggle
// changes, the coin layer is hidden and layerStar6 is centred: at 100 if it is 100 wide and
// layerStar 300. With FLAG_FROG it moves to 0 and the coin layer follows at layerStar's right
// edge.
void LCardFilterView::setFlagEnable(unsigned flags, bool enable) {
    for (size_t i = 0; i < TOGGLE_COUNT; ++i) {
        if (flags & KINDS[i].flag) showToggle(i, enable || KINDS[i].flag == FLAG_FROG);
    }
    const bool hasCoinCards = flags & FLAG_FROG;
    layerFrog->setVisible(hasCoinCards);
    if (hasCoinCards) layerFrog->setPositionX(layerStar->width());
    layerStar6->setPositionX(hasCoinCards ? 0 : (layerStar->width() - layerStar6->width()) / 2);
}

// Passes each button's present enabled state back in, so what setFlagEnable disabled stays
// disabled while the selection is read afresh from the filter.
void LCardFilterView::reloadData() {
    for (size_t i = 0; i < TOGGLE_COUNT; ++i) showToggle(i, toggles[i].button->isEnabled());
}

void LCardFilterView::showToggle(size_t index, bool enabled) {
    const Toggle& toggle = toggles[index];
    changeSpriteBG(toggle.background, enabled);
    toggle.button->setEnabled(enabled);
    // A disabled toggle is never selected, so Apply stores false for it. Without a filter, every
    // enabled toggle counts as selected.
    toggle.button->setSelected(enabled && (!filter() || (filter()->*KINDS[index].field)()));
}

void LCardFilterView::changeSpriteBG(engine::Sprite* sprite, bool enabled) {
    mlib::change_sprite_frame(sprite, enabled ? "bg_cell_filter.png" : "bg_cell_filter_d.png");
}

void LCardFilterView::onApplyTapped() {
    if (filter()) {
        for (size_t i = 0; i < TOGGLE_COUNT; ++i) (filter()->*KINDS[i].field)(toggles[i].button->isSelected());
    }
    // Follows the writes, so that listeners read the new filter.
    dispatchEvent(EVENT_POPUP_APPLY);
    MScreenManager::closePopup(this);
}
