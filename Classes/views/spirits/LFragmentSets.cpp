/*
 * Shows how many fragments the player owns in families of two, four or six pieces, and lets a
 * detail popup and a preview unit display one family at a time. Each set has a coloured and a grey
 * picture per piece and picks between them by what LMemory holds. The smallest amount in a family
 * is its number of complete sets. A set must be reloaded before getMinCount or getData, since both
 * read the props noted by the last reload.
 */
#include "Classes/views/spirits/LFragmentSets.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserProp.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/CardLooks.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

const LayoutLoader<LFragmentTwo> LFragmentTwoLoader;
const LayoutLoader<LFragmentFour> LFragmentFourLoader;
const LayoutLoader<LFragmentSix> LFragmentSixLoader;
const LayoutLoader<LFragmentDetailView> LFragmentDetailViewLoader;
const LayoutLoader<LFragmentPreviewUnit> LFragmentPreviewUnitLoader;

namespace {
constexpr unsigned MOST_SHOWN = 999;
constexpr int GLOW_FPS = 12;
}  // namespace

// For a piece that the player lacks: its grey picture stands in, or its place stays blank when
// hideIfEmpty is set.
void LFragmentBase::updateByEmpty(engine::Node* colour, engine::Node* grey) const {
    colour->setVisible(false);
    grey->setVisible(!hideIfEmpty);
}

template <unsigned N>
void LFragmentSet<N>::bind(engine::Bindings& layout) {
    for (unsigned k = 0; k < N; ++k) {
        const std::string number = std::to_string(k + 1);
        layout.member("lblCount" + number, pieces[k].count);
        layout.member("sprit" + number, pieces[k].colour);
    }
}

template <unsigned N>
void LFragmentSet<N>::onLoaded() {
    for (unsigned k = 0; k < N; ++k) {
        Piece& piece = pieces[k];
        // Needs the coloured sprite already bound. The grey twin copies its scale and lies one
        // step below it.
        piece.grey = lutils::getGraySprite(pictureOf(k + 1), piece.colour.get());
        piece.grey->setScale(piece.colour->scaleX(), piece.colour->scaleY());
        addChild(piece.grey, piece.colour->zOrder() - 1);
    }
}

template <unsigned N>
void LFragmentSet<N>::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

template <unsigned N>
void LFragmentSet<N>::reloadData() {
    // Both pictures go first, because an owned piece only switches its colour on; the grey one
    // from an earlier reload would stay visible.
    for (Piece& piece : pieces) {
        piece.colour->setVisible(false);
        piece.grey->setVisible(false);
    }
    for (unsigned k = 0; k < N; ++k) {
        Piece& piece = pieces[k];
        piece.owned = LMemory::SharedInstance()->getSpiritFragment(FAMILY, k + 1);
        if (!piece.owned) {
            piece.count->setText("0");
            updateByEmpty(piece.colour.get(), piece.grey.get());
            continue;
        }
        // Clamped before the cast, or an amount of -1 would turn into a huge unsigned number and
        // read as "999+".
        const auto amount = static_cast<unsigned>(std::max(piece.owned->amount(), 0));
        // 999 is still written out; 1000 and above read "999+".
        piece.count->setText(amount < 1000 ? std::to_string(amount) : std::to_string(MOST_SHOWN) + "+");
        piece.colour->setVisible(true);
    }
}

template <unsigned N>
void LFragmentSet<N>::hideCount() {
    for (Piece& piece : pieces) piece.count->setVisible(false);
}

template <unsigned N>
unsigned LFragmentSet<N>::getMinCount() const {
    // Amounts of 5, 2 and 7 among the pieces let the 2 decide, and one piece without a prop makes
    // the answer 0. The first piece always sets the minimum, since the starting 0 would otherwise
    // never be beaten.
    unsigned least = 0;
    for (unsigned k = 0; k < N; ++k) {
        const LUserProp* owned = pieces[k].owned;
        if (!owned) return 0;
        const auto amount = static_cast<unsigned>(std::max(owned->amount(), 0));
        if (k == 0 || amount < least) least = amount;
    }
    return least;
}

// Pieces without a prop or with nothing left of it are left out, so the set may be empty or
// smaller than N.
template <unsigned N>
Set<LUserProp> LFragmentSet<N>::getData() const {
    auto owned = Set<LUserProp>::create();
    for (const Piece& piece : pieces)
        if (piece.owned && piece.owned->amount() > 0) owned.add(piece.owned);
    return owned;
}

// The member templates are defined in this source file, so each size used elsewhere has to be
// instantiated here; another size would fail to link.
template class LFragmentSet<2>;
template class LFragmentSet<4>;
template class LFragmentSet<6>;

// ---- The three together ----

void FragmentTrio::bind(engine::Bindings& layout) {
    layout.member("fragmentTwo", fragmentTwo);
    layout.member("fragmentFour", fragmentFour);
    layout.member("fragmentSix", fragmentSix);
}

// Any type other than two or four answers the set of six, so the result is not tied to a check by
// the caller.
LFragmentBase* FragmentTrio::of(FragmetnType_t type) const {
    switch (type) {
        case FragmentTwo: return fragmentTwo.get();
        case FragmentFour: return fragmentFour.get();
        default: return fragmentSix.get();
    }
}

void FragmentTrio::showOnly(FragmetnType_t type) const {
    const LFragmentBase* shown = of(type);
    for (LFragmentBase* set :
         {static_cast<LFragmentBase*>(fragmentTwo.get()), static_cast<LFragmentBase*>(fragmentFour.get()),
          static_cast<LFragmentBase*>(fragmentSix.get())})
        set->setVisible(set == shown);
}

void FragmentTrio::reloadAll() const {
    fragmentTwo->reloadData();
    fragmentFour->reloadData();
    fragmentSix->reloadData();
}

// ---- Detail popup ----

void LFragmentDetailView::bind(engine::Bindings& layout) {
    sets.bind(layout);
    layout.tap("onCloseTapped", this, &LFragmentDetailView::onCloseTapped);
}

void LFragmentDetailView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LFragmentDetailView::setType(FragmetnType_t newType) {
    type = newType;
    reloadData();
}

Set<LUserProp> LFragmentDetailView::getData() const {
    return sets.of(type)->getData();
}

void LFragmentDetailView::reloadData() {
    // All three are reloaded, though one is shown, so whichever type getData asks for has current
    // props.
    sets.reloadAll();
    sets.showOnly(type);
}

void LFragmentDetailView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}

// ---- Preview unit ----

void LFragmentPreviewUnit::bind(engine::Bindings& layout) {
    sets.bind(layout);
    layout.member("lblValue", lblValue_);
    layout.member("spriteFrame", spriteFrame_);
}

void LFragmentPreviewUnit::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LFragmentPreviewUnit::setType(FragmetnType_t newType) {
    type = newType;
    reloadData();
}

void LFragmentPreviewUnit::hideFragmentIfEmpty(bool hide) {
    hideIfEmpty = hide;
    for (LFragmentBase* set :
         {static_cast<LFragmentBase*>(sets.fragmentTwo.get()), static_cast<LFragmentBase*>(sets.fragmentFour.get()),
          static_cast<LFragmentBase*>(sets.fragmentSix.get())})
        set->hideFragmentIfEmpty(hide);
}

// Reloads the sets itself, so the minimum rests on current amounts. reloadData depends on this, as
// it does not refresh them on its own.
unsigned LFragmentPreviewUnit::getMinCount() const {
    sets.reloadAll();
    return sets.of(type)->getMinCount();
}

void LFragmentPreviewUnit::reloadData() {
    stopAllActions();
    // The old glow has to go before a new one is made; otherwise glows would pile up with each
    // reload, or one would outlast the last complete set.
    if (selectionEffect_) {
        selectionEffect_->stopAllActions();
        selectionEffect_->removeFromParent();
        selectionEffect_.reset();
    }
    // The unit shows a single number for the whole family, so the counts of the pieces are hidden.
    for (LFragmentBase* set :
         {static_cast<LFragmentBase*>(sets.fragmentTwo.get()), static_cast<LFragmentBase*>(sets.fragmentFour.get()),
          static_cast<LFragmentBase*>(sets.fragmentSix.get())})
        set->hideCount();
    sets.showOnly(type);
    const unsigned complete = getMinCount();
    lblValue_->setText(std::to_string(complete));
    lblValue_->setVisible(complete > 0);
    // Without a complete set there is neither a number nor a glow.
    if (complete == 0) return;
    const std::string glow = "eff_small_frame_selected";
    engine::Action* play = lutils::animate_sheet(glow, GLOW_FPS);
    selectionEffect_ = lutils::get_sprite_for_animation(glow, 2.0f, 0);
    // If the sprite or its animation cannot be had, the number stands without a glow.
    if (!selectionEffect_ || !play) return;
    selectionEffect_->setAnchorPoint({0.5f, 0.5f});
    selectionEffect_->setPosition(spriteFrame_->position());
    addChild(selectionEffect_);
    selectionEffect_->runAction(repeatForever(play));
}
