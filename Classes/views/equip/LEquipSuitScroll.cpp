/*
 * Unrolls a banner that names a suit bonus. Loading moves the content under a clipping window one
 * roller wide, and showEquipSuitTips fills in the icon and texts before it schedules scrollView.
 * Each step then widens the window and drives the rollers apart until the left edge reaches 0.
 * windowLeft and windowWidth carry the progress from step to step, and setWindow applies them.
 */
#include "Classes/views/equip/LEquipSuitScroll.h"

#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "engine/render/ClippingNode.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LEquipSuitScroll> LEquipSuitScrollLoader;

namespace {

/// Both rollers move outwards at this speed.
constexpr float ROLL_SPEED = 207;
constexpr float RIGHT_ROLLER_END = 440;

// An unknown type gives null, and the caller then leaves the icon as it is.
const char* activeIcon(int type) {
    switch (type) {
        case LUserCard::SuitHp: return "icon_hp.png";
        case LUserCard::SuitDamage: return "icon_atk.png";
        case LUserCard::SuitArmor: return "icon_armor.png";
        default: return nullptr;
    }
}

}  // namespace

void LEquipSuitScroll::bind(engine::Bindings& layout) {
    layout.member("layerBg", layerBg);
    layout.member("spriteIcon", spriteIcon);
    layout.member("spriteScroll_1", spriteScroll_1);
    layout.member("spriteScroll_2", spriteScroll_2);
    layout.member("lblDesc", lblDesc);
    layout.member("lblProperty", lblProperty);
}

/// The content shows only through a window that opens from the first roller.
void LEquipSuitScroll::onLoaded() {
    // The window is the clipper's stencil: its position and size alone decide how much of the
    // content shows.
    window = engine::LayerColor::create({255, 255, 255, 255});
    clipper = engine::ClippingNode::create(window);
    clipper->setContentSize(contentSize());
    addChild(clipper, -1);
    windowLeft = spriteScroll_1->positionX();
    windowWidth = spriteScroll_1->width();
    setWindow();
    const Ref<engine::Layer> content = layerBg;
    content->removeFromParent();
    clipper->addChild(content);
    lblDesc->setText("");
    lblProperty->setText("");
}

void LEquipSuitScroll::setWindow() {
    window->setPosition({windowLeft, 0});
    window->setContentSize({windowWidth, height()});
}

void LEquipSuitScroll::showEquipSuitTips(LUserCard* card) {
    userCard(card);
    const LMainSpec* row = card ? card->mainSpec() : nullptr;
    if (!row) return;
    if (card->equip_suit_reach_6_star()) {
        if (const char* icon = activeIcon(row->equipbonus4Type())) mlib::change_sprite_frame(spriteIcon, icon);
        lblDesc->setText(mlib::tr("6★套装加成已激活"));
        lblProperty->setText("+" + std::to_string(row->equipbonus4Value()));
    } else {
        // Levels 1 to 3 pick their own type and value. Another level falls back to the first type
        // with a value of 0, so the text reads "+0".
        const unsigned level = card->equipSuitFormTips();
        const int type = level == 2   ? row->equipbonus2Type()
                         : level == 3 ? row->equipbonus3Type()
                                      : row->equipbonus1Type();
        const int value = level == 1   ? row->equipbonus1Value()
                          : level == 2 ? row->equipbonus2Value()
                          : level == 3 ? row->equipbonus3Value()
                                       : 0;
        if (const char* icon = activeIcon(type)) mlib::change_sprite_frame(spriteIcon, icon);
        lblDesc->setText(mlib::trf("5★加%d套装加成已激活", level));
        lblProperty->setText("+" + std::to_string(value));
    }
    schedule(&LEquipSuitScroll::scrollView);
}

void LEquipSuitScroll::scrollView(float seconds) {
    // The width grows twice as fast as the left edge moves, so the right edge keeps pace with its
    // roller. A step of 0.1 s moves the left edge by -20.7, widens the window by 41.4 and so moves
    // the right edge by +20.7.
    windowLeft -= ROLL_SPEED * seconds;
    windowWidth += 2 * ROLL_SPEED * seconds;
    setWindow();
    spriteScroll_1->setPositionX(spriteScroll_1->positionX() - ROLL_SPEED * seconds);
    spriteScroll_2->setPositionX(spriteScroll_2->positionX() + ROLL_SPEED * seconds);
    if (windowLeft > 0) return;
    // The last step can overshoot, so both rollers are set to their exact end positions.
    spriteScroll_1->setPositionX(0);
    spriteScroll_2->setPositionX(RIGHT_ROLLER_END);
    unschedule(&LEquipSuitScroll::scrollView);
}
