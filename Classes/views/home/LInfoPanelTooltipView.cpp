/*
 * Fills the tooltip with the player's level, experience and the time, and refreshes it every
 * second. The timer starts once the enter transition is over and stops in onExit. Each reloadData
 * ends with adjust, because the rows are centred by the width of the texts just set.
 */
#include "Classes/views/home/LInfoPanelTooltipView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/TimeFormat.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

const LayoutLoader<LInfoPanelTooltipView> LInfoPanelTooltipViewLoader;

void LInfoPanelTooltipView::bind(engine::Bindings& layout) {
    layout.member("lblLevel", lblLevel);
    layout.member("spriteLevel", spriteLevel);
    layout.member("lblExp", lblExp);
    layout.member("spriteExp", spriteExp);
    layout.member("lblServerTime", lblServerTime);
    layout.member("spriteServerTime", spriteServerTime);
}

void LInfoPanelTooltipView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
    schedule(&LInfoPanelTooltipView::reloadData, 1);
}

void LInfoPanelTooltipView::onExit() {
    unscheduleAll();
    Layer::onExit();
}

void LInfoPanelTooltipView::reloadData() {
    const LMemory* memory = LMemory::SharedInstance();
    const LUser* player = memory->hostProfile();
    // Without a player the card keeps its earlier texts.
    if (!player) return;
    const LLevelConfigSpec* level = player->levelSpec();
    lblLevel->setText(std::to_string(player->level()));
    lblExp->setText(level ? engine::format("%u / %d", player->exp(), level->expGap()) : "");
    lblServerTime->setText(
        lutils::get_time_string(memory->serverTime() + memory->getTimeZoneOffsetBetweenServerAndClient()));
    adjust();
}

void LInfoPanelTooltipView::adjust() {
    adjust(spriteLevel, lblLevel);
    adjust(spriteExp, lblExp);
    adjust(spriteServerTime, lblServerTime);
}

void LInfoPanelTooltipView::adjust(engine::Sprite* icon, engine::Label* text) {
    // The scaled width is the one seen on screen. On a card 200 wide, an icon of 20 and a text of
    // 80 start at 50 and 70, which leaves 50 free on both sides.
    const float iconWidth = icon->width() * icon->scale();
    icon->setPositionX((width() - iconWidth - text->width()) / 2);
    text->setPositionX(icon->positionX() + iconWidth);
}
