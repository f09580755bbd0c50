#include "Classes/views/campaign/LCampaignRewardView.h"

#include <cmath>
#include <limits>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Conversations.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/home/LLevelUpView.h"
#include "Classes/views/shared/LRewardView.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MFontDefinition.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MRichLabelTTF.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LCampaignRewardView> LCampaignRewardViewLoader;

namespace {

constexpr Color3 STAGE_NAME_COLOR{158, 158, 158};
constexpr Color3 STAMP_COLOR{138, 248, 255};
constexpr Color3 STAMP_STROKE_COLOR{33, 85, 163};
constexpr Color3 SHARE_COLOR{134, 255, 148};
constexpr size_t ICONS_IN_A_ROW = 5;
constexpr unsigned POINTS_FOR_A_FRIEND = 10;
constexpr unsigned POINTS_FOR_A_STRANGER = 5;

LMemory* memory() {
    return LMemory::SharedInstance();
}

void blinkForever(engine::Node* node) {
    node->runAction(repeatForever(sequence(fadeIn(1), fadeOut(1))));
}

unsigned friendPointsWon() {
    const LOtherUser* helper = memory()->lastCandidate();
    if (!helper) return 0;
    return memory()->isFriend(helper->userId()) ? POINTS_FOR_A_FRIEND : POINTS_FOR_A_STRANGER;
}

void showVipBonus(engine::Label* label, const engine::Label* amount, int bonus) {
    label->setVisible(bonus != 0);
    label->setPositionX(amount->positionX() + amount->width());
    label->setText(engine::format("+%u (VIP)", static_cast<unsigned>(bonus)));
}

/// Whether the conversation after this stage is about its loot.
bool isLootIntroduced(const LStageConfigSpec* stage) {
    const auto conversation = lutils::find_camp_reward_conversation(stage->campaign(), stage->stage());
    return conversation != CONVERSATION_NONE && conversation != CONVERSATION_AFTER_FIRST_STAGE &&
           !campaign::isStage(stage, LConfig::sharedInstance()->openStageGuild());
}

std::string stampCaption(const LCampaignConfigSpec* campaign) {
    switch (campaign ? campaign->type() : 0) {
        case CAMPAIGN_NORMAL: return tr("（普通副本）您已经超越了");
        case CAMPAIGN_ELITE: return tr("（精英副本）您已经超越了");
        case CAMPAIGN_HERO: return tr("（英雄历练）您已经超越了");
        default: return "";
    }
}

/// 0 for a language that keeps the layout's size.
float stampCaptionSize(const std::string& language) {
    if (language == "it-it") return 30;
    if (language == "ko-kr") return 35;
    return language == "es-es" || language == "fr-fr" ? 26 : 0;
}

}  // namespace

LCampaignRewardView::~LCampaignRewardView() = default;

std::string LCampaignRewardView::getRatingSign(unsigned rating) {
    switch (rating) {
        case 1: return "s";
        case 11: return "a";
        case 12: return "b";
        case 13: return "c";
        default: return "d";
    }
}

std::string LCampaignRewardView::getRatingImg(unsigned rating) {
    return "misc_rating_sign_" + getRatingSign(rating) + ".png";
}

std::string LCampaignRewardView::getRatingOuterBgImg(unsigned rating) {
    return "misc_rating_outer_bg_" + getRatingSign(rating) + ".png";
}

std::string LCampaignRewardView::getRatingInnerBgImg(unsigned rating) {
    return "misc_rating_inner_bg_" + getRatingSign(rating) + ".png";
}

void LCampaignRewardView::bind(engine::Bindings& layout) {
    layout.member("layerLevelUp", layerLevelUp);
    layout.member("viewLevelUp", viewLevelUp);
    layout.member("layerReward", layerReward);
    layout.member("viewReward", viewReward);
    layout.member("lblCoin", lblCoin);
    layout.member("lblExp", lblExp);
    layout.member("lblVipCoin", lblVipCoin);
    layout.member("lblVipExp", lblVipExp);
    layout.member("lblLevel", lblLevel);
    layout.member("lblName", lblName);
    layout.member("lblCampaignName", lblCampaignName);
    layout.member("progExp", progExp);
    layout.member("viewInfo", viewInfo);
    layout.member("btnClose", btnClose);
    layout.member("viewContent", viewContent);
    layout.member("lblCampaignReward", lblCampaignReward);
    layout.member("lblExpDes", lblExpDes);
    layout.member("lblExpUp", lblExpUp);
    layout.member("spriteRating", spriteRating);
    layout.member("viewFadeIn", viewFadeIn);
    layout.member("viewExp", viewExp);
    layout.member("viewCoin", viewCoin);
    layout.member("viewFriendPoint", viewFriendPoint);
    layout.member("viewExpProg", viewExpProg);
    layout.member("layerLevel", layerLevel);
    layout.member("spriteLVBG", spriteLVBG);
    layout.member("spriteRatingInnerBg", spriteRatingInnerBg);
    layout.member("spriteRatingOuterBg", spriteRatingOuterBg);
    layout.member("lblFriendPoint", lblFriendPoint);
    layout.member("lblTapToContinue", lblTapToContinue);
    layout.member("layerPassTime", layerPassTime);
    layout.member("lblTotalTime", lblTotalTime);
    layout.member("lblTimeRating", lblTimeRating);
    layout.member("layerStamp", layerStamp);
    layout.member("lblStamp", lblStamp);
    layout.member("lblPass", lblPass);
    layout.tap("onCloseTapped", this, &LCampaignRewardView::onCloseTapped);
}

void LCampaignRewardView::onLoaded() {
    progExp->setImage("pb_hp.png");
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{viewInfo, spriteRating, spriteRatingInnerBg, spriteRatingOuterBg,
                                              layerReward, layerLevelUp, lblTapToContinue})
        node->setVisible(false);
    btnClose->setVisible(true);
    blinkForever(lblTapToContinue);
    lblName->setFillColor(STAGE_NAME_COLOR);
}

void LCampaignRewardView::reloadData() {
    showLoot();
    lblFriendPoint->setText(std::to_string(friendPointsWon()));
    lblExp->setText(std::to_string(results.exp));
    showVipBonus(lblVipCoin, lblCoin, results.vipCoin);
    showVipBonus(lblVipExp, lblExp, results.vipExp);

    const LCampaignConfigSpec* campaign = results.stage->getCampaign();
    lblName->setText(results.stage->name());
    lblCampaignName->setText(campaign ? campaign->name() : "");
    showLevel(memory()->shouldShowLevelUpView() ? results.nextLevel - 1 : memory()->hostProfile()->level());
    mlib::change_sprite_frame(spriteRating, getRatingImg(results.rating));
    showTime();
    showStamp();
    mlib::MScreenManager::refreshPriorityForPopup(this);
    adjustLevel();
}

/// Coins and experience have rows of their own; the rest are icons.
void LCampaignRewardView::showLoot() {
    unsigned coins = 0;
    auto items = Array<LReward>::create();
    for (LReward* reward : results.rewards) {
        if (reward->type() == LReward::Coin) {
            coins += reward->value();
        } else if (reward->type() == LReward::Exp) {
            results.exp += reward->value();
        } else {
            items.add(reward);
        }
    }
    lblCoin->setText(std::to_string(coins));
    viewReward->grid()->padding(0);
    viewReward->battleType(LRewardView::CAMPAIGN);
    viewReward->data(items);

    // The grid fills from the left, and a short row looks better in the middle.
    if (const engine::Node* last = viewReward->grid()->nodes().last(); last && items.size() < ICONS_IN_A_ROW)
        viewReward->setPositionX(viewReward->positionX() + (viewReward->width() - last->boundingBox().maxX()) / 2);
    if (results.isNewStage && isLootIntroduced(results.stage)) showRewardEffect();
}

void LCampaignRewardView::showRewardEffect() {
    constexpr const char* EFFECT = "eff_small_frame_selected";
    for (const engine::Node* icon : viewReward->grid()->nodes()) {
        auto* glow = lutils::animate_sheet(EFFECT, 12);
        auto* frame = lutils::get_sprite_for_animation(EFFECT, 2, 0);
        frame->setPosition(viewReward->convertToNodeSpace(icon->convertToWorldSpace(icon->contentCenter())));
        frame->runAction(repeatForever(glow));
        viewReward->addChild(frame);
    }
}

void LCampaignRewardView::showTime() {
    layerPassTime->setVisible(std::abs(results.totalTime) >= std::numeric_limits<float>::epsilon());
    if (!layerPassTime->isVisible()) return;
    lblTotalTime->setText(results.timeRating == VictoryResults::OVER_AN_HOUR
                              ? "59:59.99"
                              : lutils::format_count_down_float(results.totalTime, 2));
    lblTimeRating->setText(results.timeRating == VictoryResults::PERSONAL_BEST ? tr("个人最佳")
                           : results.timeRating == VictoryResults::SERVER_BEST ? tr("全服第一")
                                                                               : "");
    blinkForever(lblTimeRating);
}

void LCampaignRewardView::showStamp() {
    layerStamp->setVisible(results.isShowStamp);
    if (!results.isShowStamp) return;
    const std::string& language = memory()->language();
    if (const float size = stampCaptionSize(language)) lblPass->setFontSize(size);
    lblPass->setText(stampCaption(results.stage->getCampaign()));

    auto* share = MRichLabelTTF::create();
    share->fontFamily(memory()->getFontDefinition(LabelType::Normal, "Textile", 24).fontName);
    share->fontSize(language == "de-de" || language == "de-de_fake" ? 24 : 32);
    share->setColor(STAMP_COLOR);
    share->setContentSize(lblStamp->contentSize());
    share->setAnchorPoint({1, 1});
    share->setPosition(lblStamp->position());
    share->text(getStampsTips());
    share->parse();
    share->enableStroke(STAMP_STROKE_COLOR, 2);
    layerStamp->addChild(share);
}

std::string LCampaignRewardView::getStampsTips() const {
    return mlib::trf("%s 的玩家", "<text c=\"" + lutils::get_color_string(SHARE_COLOR) +
                                      "\" s=\"45\" bmp=\"font_calisto.fnt\">" + results.surpassedShare() + "</text>");
}

void LCampaignRewardView::showLevel(unsigned level) {
    shownLevel = level;
    lblLevel->setText(std::to_string(level));
}

void LCampaignRewardView::update(float) {
    const LLevelConfigSpec* row = LLevelConfigSpec::getLevelSpecByLevel(shownLevel);
    const int gap = row ? row->expGap() : 0;
    const float percent = progExp->percentage();
    lblExpUp->setText(std::to_string(percent < 1 ? gap : static_cast<int>((100 - percent) / 100 * gap)));
    adjustLevel();
}

void LCampaignRewardView::adjustLevel() {
    constexpr float GAP = 5;
    constexpr float RIGHT_MARGIN = 10;
    lblExpDes->setPositionX(lblLevel->positionX() + lblLevel->width() + GAP);
    lblExpUp->setPositionX(lblExpDes->positionX() + lblExpDes->width());
    const float scale = engine::director().contentScaleFactor();
    spriteLVBG->setPosition(0, 0);
    spriteLVBG->setContentSize(
        {(lblExpUp->positionX() + lblExpUp->width() + RIGHT_MARGIN) / scale, layerLevel->height() / scale});
}
