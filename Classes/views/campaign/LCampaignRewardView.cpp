/*
 * Presents the outcome of a won stage: rating, friend points, clear time, and a stamp with the
 * share of players surpassed. results must be called before reloadData; it keeps the whole record
 * and also passes the common values to the properties of the base class. reloadData lets the base
 * class draw first and then adds the parts that belong to campaigns. The level line is laid out
 * again on each update, because its positions depend on label widths.
 */
#include "Classes/views/campaign/LCampaignRewardView.h"

#include <cmath>
#include <limits>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Conversations.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/shared/LRewardView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MFontDefinition.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MRichLabelTTF.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LCampaignRewardView> LCampaignRewardViewLoader;

namespace {

constexpr Color3 STAMP_COLOR{138, 248, 255};
constexpr Color3 STAMP_STROKE_COLOR{33, 85, 163};
constexpr Color3 SHARE_COLOR{134, 255, 148};
constexpr unsigned POINTS_FOR_A_FRIEND = 10;
constexpr unsigned POINTS_FOR_A_STRANGER = 5;

LMemory* memory() {
    return LMemory::SharedInstance();
}

// Points depend on the last helper: 10 for a friend, 5 for a stranger and 0 if there was none.
unsigned friendPointsWon() {
    const LOtherUser* helper = memory()->lastCandidate();
    if (!helper) return 0;
    return memory()->isFriend(helper->userId()) ? POINTS_FOR_A_FRIEND : POINTS_FOR_A_STRANGER;
}

/// Whether the conversation after this stage is about its loot.
bool isLootIntroduced(const LStageConfigSpec* stage) {
    // Three things must hold: the stage has a conversation, it is not the one after the first
    // stage, and the stage is not the one that opens the guild.
    const auto conversation = lutils::find_camp_reward_conversation(stage->campaign(), stage->stage());
    return conversation != CONVERSATION_NONE && conversation != CONVERSATION_AFTER_FIRST_STAGE &&
           !campaign::isStage(stage, LConfig::sharedInstance()->openStageGuild());
}

std::string stampCaption(const LCampaignConfigSpec* campaign) {
    // A missing campaign is treated as type 0, which avoids reading through null. Types without a
    // case get an empty caption.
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

void LCampaignRewardView::results(const VictoryResults& won) {
    victory = won;
    nextLevel(won.nextLevel);
    stage(won.stage);
    rewards(won.rewards);
    exp(won.exp);
    vipCoin(won.vipCoin);
    vipExp(won.vipExp);
}

// The codes are not a continuous scale: 1 is the best, 11 to 13 follow, and any other number falls
// to "d". The image names are built from this letter, so 12 leads to misc_rating_sign_b.png.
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
    // Binds the base class's members too; this override would otherwise leave them unset.
    StageResultView::bind(layout);
    layout.member("viewContent", viewContent);
    layout.member("viewFriendPoint", viewFriendPoint);
    layout.member("lblFriendPoint", lblFriendPoint);
    layout.member("lblCampaignReward", lblCampaignReward);
    layout.member("spriteRating", spriteRating);
    layout.member("spriteRatingInnerBg", spriteRatingInnerBg);
    layout.member("spriteRatingOuterBg", spriteRatingOuterBg);
    layout.member("layerLevel", layerLevel);
    layout.member("spriteLVBG", spriteLVBG);
    layout.member("layerPassTime", layerPassTime);
    layout.member("lblTotalTime", lblTotalTime);
    layout.member("lblTimeRating", lblTimeRating);
    layout.member("layerStamp", layerStamp);
    layout.member("lblStamp", lblStamp);
    layout.member("lblPass", lblPass);
}

void LCampaignRewardView::onLoaded() {
    StageResultView::onLoaded();
    for (engine::Node* part : {spriteRating, spriteRatingInnerBg, spriteRatingOuterBg}) part->setVisible(false);
}

void LCampaignRewardView::reloadData() {
    StageResultView::reloadData();
    // The glow appears only on the first win of a stage whose conversation deals with loot.
    if (victory.isNewStage && isLootIntroduced(stage())) showRewardEffect();
    lblFriendPoint->setText(std::to_string(friendPointsWon()));
    mlib::change_sprite_frame(spriteRating, getRatingImg(victory.rating));
    showTime();
    showStamp();
    adjustLevel();
}

void LCampaignRewardView::showRewardEffect() {
    constexpr const char* EFFECT = "eff_small_frame_selected";
    // Walks over the icons that the grid holds right now, so it has to run after the rewards have
    // been laid out.
    for (const engine::Node* icon : viewReward->grid()->nodes()) {
        auto* glow = lutils::animate_sheet(EFFECT, 12);
        auto* frame = lutils::get_sprite_for_animation(EFFECT, 2, 0);
        // The frame is a child of viewReward and not of the icon, so the icon's centre is taken
        // through world space into viewReward's own coordinates.
        frame->setPosition(viewReward->convertToNodeSpace(icon->convertToWorldSpace(icon->contentCenter())));
        frame->runAction(repeatForever(glow));
        viewReward->addChild(frame);
    }
}

void LCampaignRewardView::showTime() {
    // A time of zero means there is nothing to show. The comparison allows for float rounding
    // instead of testing for exact equality.
    layerPassTime->setVisible(std::abs(victory.totalTime) >= std::numeric_limits<float>::epsilon());
    if (!layerPassTime->isVisible()) return;
    // Runs over an hour get a fixed text, since the display stops just short of 60 minutes.
    lblTotalTime->setText(victory.timeRating == VictoryResults::OVER_AN_HOUR
                              ? "59:59.99"
                              : lutils::format_count_down_float(victory.totalTime, 2));
    // Only the two record ratings have a caption; any other leaves the label empty.
    lblTimeRating->setText(victory.timeRating == VictoryResults::PERSONAL_BEST ? tr("个人最佳")
                           : victory.timeRating == VictoryResults::SERVER_BEST ? tr("全服第一")
                                                                               : "");
    blinkForever(lblTimeRating);
}

void LCampaignRewardView::showStamp() {
    layerStamp->setVisible(victory.isShowStamp);
    if (!victory.isShowStamp) return;
    const std::string& language = memory()->language();
    // A size of 0 is false here, so other languages keep the font size from the layout.
    if (const float size = stampCaptionSize(language)) lblPass->setFontSize(size);
    lblPass->setText(stampCaption(stage()->getCampaign()));

    // The layout's lblStamp serves as a template: the rich label takes over its size and position,
    // because the share needs a font and colour of its own within the sentence.
    auto* share = MRichLabelTTF::create();
    share->fontFamily(memory()->getFontDefinition(LabelType::Normal, "Textile", 24).fontName);
    share->fontSize(language == "de-de" || language == "de-de_fake" ? 24 : 32);
    share->setColor(STAMP_COLOR);
    share->setContentSize(lblStamp->contentSize());
    // Anchored at its top right corner, the text extends to the left and downwards from lblStamp's
    // position.
    share->setAnchorPoint({1, 1});
    share->setPosition(lblStamp->position());
    share->text(getStampsTips());
    share->parse();
    share->enableStroke(STAMP_STROKE_COLOR, 2);
    layerStamp->addChild(share);
}

std::string LCampaignRewardView::getStampsTips() const {
    // The styled share is passed in as an argument, so a translation can put it anywhere in the
    // sentence.
    return mlib::trf("%s 的玩家", "<text c=\"" + lutils::get_color_string(SHARE_COLOR) +
                                      "\" s=\"45\" bmp=\"font_calisto.fnt\">" + victory.surpassedShare() + "</text>");
}

void LCampaignRewardView::update(float seconds) {
    StageResultView::update(seconds);
    // The label texts may have changed since the last frame, and with them the widths that the
    // layout relies on.
    adjustLevel();
}

void LCampaignRewardView::adjustLevel() {
    constexpr float GAP = 5;
    constexpr float RIGHT_MARGIN = 10;
    // Each label is placed after the one before it, so the order matters. With the level at 10 and
    // 40 wide, lblExpDes goes to 55; if that is 60 wide, lblExpUp goes to 115.
    lblExpDes->setPositionX(lblLevel->positionX() + lblLevel->width() + GAP);
    lblExpUp->setPositionX(lblExpDes->positionX() + lblExpDes->width());
    const float scale = engine::director().contentScaleFactor();
    spriteLVBG->setPosition(0, 0);
    // The background reaches past the last label. With lblExpUp at 115 and 20 wide, the sum is 145
    // with the margin, and a scale factor of 2 makes the width 72.5.
    spriteLVBG->setContentSize(
        {(lblExpUp->positionX() + lblExpUp->width() + RIGHT_MARGIN) / scale, layerLevel->height() / scale});
}
