/*
 * Shows one member of a bond as a small icon. Setting a card stores it and redraws, with ownership
 * and team membership read afresh from LMemory. A tap is sent on as an event while no friend's
 * card is being viewed, and otherwise opens a bubble with the name.
 */
#include "Classes/views/cards/LPartnerSmallView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/views/common/LDailyTooltipView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LPartnerSmallView> LPartnerSmallViewLoader;

namespace {
constexpr float BUBBLE_LIFT = 5;
constexpr float BUBBLE_SECONDS = 1;
constexpr float SCREEN_MARGIN = 10;
}  // namespace

void LPartnerSmallView::bind(engine::Bindings& layout) {
    layout.member("cardSprite", cardSprite);
    layout.member("spriteFrame", spriteFrame);
    layout.member("btn", btn);
    layout.member("spriteOwn", spriteOwn);
    layout.member("spriteOwnGray", spriteOwnGray);
    layout.tap("onTapped", this, &LPartnerSmallView::onTapped);
}

void LPartnerSmallView::onLoaded() {
    // Lets touches through to what lies behind the button, so that a list can still be scrolled by
    // a drag that starts on an icon.
    btn->setSwallowsTouches(false);
}

void LPartnerSmallView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LPartnerSmallView::card(LMainSpec* newMember) {
    member = newMember;
    reloadData();
}

void LPartnerSmallView::reloadData() {
    if (!member) return;
    mlib::change_sprite_frame(spriteFrame, lutils::get_card_frame_small(member->star()));
    // Owning and being in the team are drawn apart: the first picks one of two marks, the second
    // decides whether the picture is grey. A card that is owned but not in the team has the bright
    // mark on a grey picture.
    spriteOwn->setVisible(isOwn());
    spriteOwnGray->setVisible(!isOwn());
    cardSprite->isGray(!isInBand());
    cardSprite->setSrc(LUserCard::create(member)->srcSmall());
}

bool LPartnerSmallView::isOwn() const {
    return member && LMemory::SharedInstance()->hasCardForFamily(member->familyId());
}

bool LPartnerSmallView::isInBand() const {
    if (!member) return false;
    const LMemory* memory = LMemory::SharedInstance();
    // The family of the friend's card counts as in the team whatever the formation says. For other
    // families a missing formation means no.
    if (member->familyId() == memory->friendCardFamilyId()) return true;
    return memory->formation() && memory->formation()->isCardInBandForFamily(member->familyId());
}

void LPartnerSmallView::onTapped() {
    if (!member) return;
    if (LMemory::SharedInstance()->friendCardFamilyId() == 0)
        dispatchEvent(EVENT_TAPPED);
    else
        showNameBubble();
}

void LPartnerSmallView::showNameBubble() {
    auto* bubble = LDailyTooltipView::createWithCCB(engine::winSize());
    bubble->setAnchorPoint({0.5f, 0});
    bubble->setText(mlib::tr(member->name()));

    // Near an edge of the screen the bubble lines up with the icon's edge instead of its middle.
    const Point above = convertToWorldSpace({width() / 2, height() + BUBBLE_LIFT});
    // Half the difference in width is the shift that lines up the edges. A bubble of 200 over an
    // icon of 80 gives 60. With the icon's middle at 50, the bubble would start at -50, so its
    // middle moves to 110 and it starts at 10, the icon's own left edge.
    const float overhang = (bubble->width() - width()) / 2;
    Point place = above;
    if (above.x - bubble->width() / 2 < SCREEN_MARGIN) place.x += overhang;
    if (above.x + bubble->width() / 2 > engine::winSize().width - SCREEN_MARGIN) place.x -= overhang;
    mlib::MScreenManager::popup(bubble, place, mlib::MPopupOptions::notice(BUBBLE_SECONDS));
}
