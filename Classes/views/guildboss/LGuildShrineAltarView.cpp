/*
 * Runs an altar from the choice of a boss to its fight, redrawing from the status that LMemory
 * holds for the altar number. LGuildShrineAltarView picks the slot or the fight panel by whether
 * the boss has been summoned, and the slot passes the same status down to the boss choice and the
 * five materials. Taps either change that status locally or send a request; replies, memory events
 * and a regular poll lead back to reloadData. While the summoning effect plays, the altar's reload
 * is held back, and the effect's end raises the event that lets it through.
 */
#include "Classes/views/guildboss/LGuildShrineAltarView.h"

#include <cmath>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/guildboss/LGuildBossView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/LPropDetailView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LGuildShrineAltarBossView> LGuildShrineAltarBossViewLoader;
const LayoutLoader<LGuildShrineAltarMaterialView> LGuildShrineAltarMaterialViewLoader;
const LayoutLoader<LGuildShrineAltarMaterialFillView> LGuildShrineAltarMaterialFillViewLoader;
const LayoutLoader<LGuildShrineAltarSlotView> LGuildShrineAltarSlotViewLoader;
const LayoutLoader<LGuildShrineAltarView> LGuildShrineAltarViewLoader;

namespace {

constexpr float POLL_SECONDS = 5;
constexpr int EFFECT_FPS = 12;
constexpr float EFFECT_SCALE = 2;
// Out of 255, so a boss that is only chosen shows at about 70 percent.
constexpr uint8_t CHOSEN_OPACITY = 178;
constexpr Color3 OWNED{255, 255, 255};
constexpr Color3 NONE_OWNED{255, 12, 12};

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// Detail of a material, naming who gave it when it is in.
void showPropDetail(LPropSpec* prop, bool filled, const std::string& nickname) {
    // Callers pass the result of a lookup or a cast straight in; a null prop opens nothing.
    if (!prop) return;
    auto* detail = LPropDetailView::createWithCCB(winSize());
    detail->prop(prop);
    detail->setSupport(filled, nickname);
    mlib::MScreenManager::popup(detail);
}

/// An effect sprite ready to play its sheet once.
struct Effect {
    Action* play;
    Sprite* sprite;
};

// Adds the sprite to the parent but does not start it. The caller must run the returned action on
// the sprite, and end it with removeSelf so that the sprite does not stay in the parent.
Effect effectOf(const char* name, Node* parent, Point at) {
    Action* play = lutils::animate_sheet(name, EFFECT_FPS);
    Sprite* sprite = lutils::get_sprite_for_animation(name, EFFECT_SCALE, 0);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(at);
    parent->addChild(sprite);
    return {play, sprite};
}

}  // namespace

float guildboss::beamRotation(Point from, Point to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Equal points have no direction, and the division below would be by zero.
    if (length <= 0) return 0;
    // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN. From (0, 0)
    // to (3, 4) the length is 5, the cosine 0.6 and the angle about 53.13 degrees.
    const float degrees = std::acos(std::clamp(dx / length, -1.0f, 1.0f)) * 57.29578f;
    // acos cannot tell up from down, so the sign comes from y: the target (3, 4) gives -53.13, and
    // (3, -4) gives 53.13.
    return from.y < to.y ? -degrees : degrees;
}

// ---- The choice of boss and level ----

void LGuildShrineAltarBossView::bind(Bindings& layout) {
    layout.member("layerBoss", layerBoss);
    layout.member("viewBoss", viewBoss);
    layout.member("spriteReset", spriteReset);
    layout.member("spriteAdd", spriteAdd);
    layout.member("layerSelectLevel", layerSelectLevel);
    layout.member("lblSelectLevel", lblSelectLevel);
    layout.tap("onTapped", this, &LGuildShrineAltarBossView::onTapped);
    layout.tap("onReduceTapped", this, &LGuildShrineAltarBossView::onReduceTapped);
    layout.tap("onIncreaseTapped", this, &LGuildShrineAltarBossView::onIncreaseTapped);
}

void LGuildShrineAltarBossView::onLoaded() {
    layerSelectLevel->setVisible(false);
}

void LGuildShrineAltarBossView::boss(LGuildBossStatus* status) {
    boss_ = status;
    reloadData();
}

void LGuildShrineAltarBossView::reloadData() {
    // Everything is hidden first, so each state below only switches on what it needs. A boss that
    // is chosen but no longer idle matches neither branch and leaves the whole choice hidden.
    layerBoss->setVisible(false);
    spriteReset->setVisible(false);
    spriteAdd->setVisible(false);
    layerSelectLevel->setVisible(false);
    if (!boss_) return;
    if (boss_->family() == 0) {
        layerBoss->setVisible(true);
        viewBoss->data(nullptr);
        spriteAdd->setVisible(true);
    } else if (boss_->isIdle()) {
        layerBoss->setVisible(true);
        // The family number doubles as the spirit's id, here and for the large picture in
        // reloadBoss.
        LSpiritSpec* spirit = LSpiritSpec::getSpiritById(boss_->family());
        viewBoss->data(spirit ? LReward::create(spirit) : nullptr);
        spriteReset->setVisible(true);
        layerSelectLevel->setVisible(true);
        updateSelectLevel();
    }
}

void LGuildShrineAltarBossView::updateSelectLevel() {
    if (boss_) lblSelectLevel->setText(trf("Lv%u", boss_->level()));
}

void LGuildShrineAltarBossView::onTapped() {
    // Once the altar is no longer idle its boss is fixed, so a tap does nothing. The permission is
    // checked only after that.
    if (!boss_ || !boss_->isIdle()) return;
    if (!lutils::check_guild_permission(LGuild::ACTIVATE_ALTAR, true)) return;
    MainScene::pushTab(TAB_GUILD_ALTAR_BOSS_LIST, nullptr, true, false);
}

void LGuildShrineAltarBossView::onReduceTapped() {
    // Level 1 is the floor. The check comes before the subtraction, so the level cannot reach 0.
    if (!boss_ || boss_->level() <= 1) return;
    boss_->level(boss_->level() - 1);
    updateSelectLevel();
}

void LGuildShrineAltarBossView::onIncreaseTapped() {
    const LGuild* guild = memory().guild();
    // The ceiling depends on the guild and on the chosen family, so it is asked for at each tap.
    // With a maximum of 8, a tap at 7 gives 8 and the next one changes nothing.
    if (!boss_ || !guild || boss_->level() >= guild->getBossMaxLevel(boss_->family())) return;
    boss_->level(boss_->level() + 1);
    updateSelectLevel();
}

// ---- A material ----

void LGuildShrineAltarMaterialView::bind(Bindings& layout) {
    layout.member("viewMaterial", viewMaterial);
    layout.member("spriteAdd", spriteAdd);
    layout.tap("onTapped", this, &LGuildShrineAltarMaterialView::onTapped);
}

unsigned LGuildShrineAltarMaterialView::index() const {
    // Turns the layout's tag into a slot counted from 0: tag 1 gives 0 and tag 5 gives 4. A view
    // without a positive tag falls back to slot 0.
    return tag() > 0 ? unsigned(tag() - 1) : 0;
}

void LGuildShrineAltarMaterialView::boss(LGuildBossStatus* status) {
    boss_ = status;
    reloadData();
}

void LGuildShrineAltarMaterialView::reloadData() {
    if (!boss_) return;
    // Without a chosen boss there is no material to look up, so the view is emptied, which also
    // clears the material of an earlier choice.
    if (boss_->family() == 0) {
        spriteAdd->setVisible(false);
        viewMaterial->data(nullptr);
        return;
    }
    const unsigned i = index();
    const bool filled = boss_->isMaterialFilled(i);
    LPropSpec* prop = LPropSpec::getPropById(boss_->getMaterialID(i));
    viewMaterial->data(prop ? LReward::create(prop) : nullptr);
    viewMaterial->setGray(!filled);
    // The plus sign invites filling, so it shows only on an open altar whose slot is still empty.
    // Before the opening the material is just a grey preview.
    spriteAdd->setVisible(!filled && boss_->isActived());
}

void LGuildShrineAltarMaterialView::onTapped() {
    if (!boss_ || boss_->family() == 0) return;
    const unsigned i = index();
    const bool filled = boss_->isMaterialFilled(i);
    // Only an empty slot of an open altar leads to the filling popup. In the other cases the tap
    // shows the material's detail, with the giver's nickname if it is filled.
    if (!boss_->isActived() || filled) {
        showPropDetail(LPropSpec::getPropById(boss_->getMaterialID(i)), filled, boss_->getNickname(i));
        return;
    }
    auto* fill = LGuildShrineAltarMaterialFillView::createWithCCB(winSize());
    fill->setBoss(boss_, i);
    mlib::MScreenManager::popup(fill);
}

// ---- The filling popup ----

void LGuildShrineAltarMaterialFillView::bind(Bindings& layout) {
    layout.member("viewProp", viewProp);
    layout.member("lblHint", lblHint);
    layout.member("lblName", lblName);
    layout.member("lblAmountTitle", lblAmountTitle);
    layout.member("lblAmount", lblAmount);
    layout.member("btnClose", btnClose);
    layout.member("btnConfirm", btnConfirm);
    layout.tap("onCloseTapped", this, &LGuildShrineAltarMaterialFillView::onCloseTapped);
    layout.tap("onConfirmTapped", this, &LGuildShrineAltarMaterialFillView::onConfirmTapped);
}

void LGuildShrineAltarMaterialFillView::onLoaded() {
    // The title's width depends on its text, so the amount is placed 5 units after it: a title at
    // x 20 and 80 wide puts the amount at 105.
    lblAmount->setPositionX(lblAmountTitle->positionX() + lblAmountTitle->width() + 5);
    viewProp->addEventListener(
        LCardViewSmall::EVENT_TAPPED,
        [this] {
            LReward* reward = viewProp->data();
            // The reward's context is the prop it was created from in reloadData. An empty view or
            // a context of another type gives null, which showPropDetail ignores.
            auto* prop = reward ? dynamic_cast<LPropSpec*>(reward->context()) : nullptr;
            showPropDetail(prop, false, "");
        },
        this);
}

void LGuildShrineAltarMaterialFillView::setBoss(LGuildBossStatus* status, unsigned slotIndex) {
    boss_ = status;
    slot_ = slotIndex;
    reloadData();
}

void LGuildShrineAltarMaterialFillView::reloadData() {
    LPropSpec* prop = boss_ ? LPropSpec::getPropById(boss_->getMaterialID(slot_)) : nullptr;
    for (Node* each : std::initializer_list<Node*>{viewProp, lblHint, lblName, lblAmountTitle, lblAmount})
        each->setVisible(prop != nullptr);
    if (!prop) return;
    const float width = btnClose->parent()->width();
    viewProp->data(LReward::create(prop));
    lblName->setText(prop->name());
    const LUserProp* owned = memory().getProp(boss_->getMaterialID(slot_));
    // Owning at least one offers both buttons, at a quarter and three quarters of the width: 100
    // and 300 in a parent 400 wide. Owning none leaves only the close button, in the middle at
    // 200.
    if (owned && owned->amount() > 0) {
        lblHint->setText(trf("是否消耗一个%s，用于召唤%s？", prop->name(), boss_->getName()));
        lblAmount->setText(std::to_string(owned->amount()));
        lblAmount->setColor(OWNED);
        btnConfirm->setVisible(true);
        btnClose->setPositionX(0.25f * width);
        btnConfirm->setPositionX(0.75f * width);
    } else {
        lblHint->setText(trf("您尚未拥有%s。zu村签到时有机会获得该材料。", prop->name()));
        lblAmount->setText("0");
        lblAmount->setColor(NONE_OWNED);
        btnConfirm->setVisible(false);
        btnClose->setPositionX(0.5f * width);
    }
}

void LGuildShrineAltarMaterialFillView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}

void LGuildShrineAltarMaterialFillView::onConfirmTapped() {
    if (!boss_) return;
    // The request counts slots from 1 while slot_ counts from 0, so the first material is sent as
    // 1.
    auto* request = LMessageCenter::SharedInstance()->guildBossMaterialFill(boss_->altar(), slot_ + 1);
    // The popup closes only when the request succeeds; after a failure it stays open. The captured
    // Ref keeps it alive until the reply, even if the member closes it first.
    request->onSuccess([self = Ref(this)] { mlib::MScreenManager::closePopup(self); });
    request->send();
}

// ---- The slot ----

void LGuildShrineAltarSlotView::bind(Bindings& layout) {
    layout.member("layerBoss", layerBoss);
    layout.member("viewBoss", viewBoss);
    layout.members("viewMaterial", viewMaterials);
    layout.member("btnActive", btnActive);
    layout.member("btnSummon", btnSummon);
    layout.member("btnDisable", btnDisable);
    layout.tap("onActiveTapped", this, &LGuildShrineAltarSlotView::onActiveTapped);
    layout.tap("onSummonTapped", this, &LGuildShrineAltarSlotView::onSummonTapped);
    layout.tap("onDisableTapped", this, &LGuildShrineAltarSlotView::onDisableTapped);
}

void LGuildShrineAltarSlotView::onEnter() {
    FromLayout::onEnter();
    memory().addEventListener(
        LMemory::EVENT_GUILD_BOSS_MATERIAL_FILLED,
        [this](mlib::MEvent* event) {
            // The payload holds two unsigned values, the slot and then the result, and must be
            // read in that order. The rewind makes the reading start at the first one, whatever
            // was read before.
            auto& payload = event->buffer().seekBegin();
            const unsigned slot = payload.next<unsigned>();
            const unsigned result = payload.next<unsigned>();
            onMaterialFilled(event->context<LGuildBossStatus>(), slot, result);
        },
        this);
}

void LGuildShrineAltarSlotView::onExit() {
    memory().removeEventListenerFor(this);
    // An effect cut short by leaving must not keep the altar from showing its boss later.
    isSummonEffPlaying_ = false;
    FromLayout::onExit();
}

void LGuildShrineAltarSlotView::boss(LGuildBossStatus* status) {
    boss_ = status;
    reloadData();
}

void LGuildShrineAltarSlotView::reloadData() {
    if (!boss_) return;
    btnDisable->setVisible(false);
    viewBoss->boss(boss_);
    // The children get the status before the buttons are set, and each setter redraws, so the
    // whole slot shows the same status.
    for (auto& material : viewMaterials) material->boss(boss_);
    btnActive->setVisible(boss_->isIdle());
    // The opening button shows on an idle altar even without a boss, but can be pressed only once
    // a family is chosen.
    btnActive->setEnabled(boss_->family() != 0);
    if (!boss_->isActived()) {
        btnSummon->setVisible(false);
        return;
    }
    btnSummon->setVisible(true);
    btnSummon->setEnabled(boss_->isAllMaterialsFilled());
    // Shown exactly when the summoning button is disabled, so that a tap gets the explanation in
    // onDisableTapped.
    btnDisable->setVisible(!btnSummon->isEnabled());
}

void LGuildShrineAltarSlotView::onActiveTapped() {
    if (!boss_ || !boss_->isIdle()) return;
    if (!lutils::check_guild_permission(LGuild::ACTIVATE_ALTAR, true)) return;
    // A reload may replace boss_ while the alert is open. Holding the status keeps the request on
    // the boss that the alert names.
    Ref<LGuildBossStatus> chosen = boss_;
    LAlertView::ShowAlert(
        trf("是否确认召唤 %u 级 %s？开启祭坛后，Gorrath的种类和等级不可更换。", chosen->level(), chosen->getName()), "",
        tr("关闭"), tr("确定(OK)"), LAlertView::on(LAlertView::BUTTON2, [self = Ref(this), chosen] {
            auto* request =
                LMessageCenter::SharedInstance()->guildBossActive(chosen->altar(), chosen->family(), chosen->level());
            request->onSuccess([self](LHttpResponse& reply) {
                // The opening effect plays only if the reply's "actived" is 0. The slot is redrawn
                // in either case.
                if (reply["actived"].asUInt() == 0) self->showActiveEffect();
                self->reloadData();
            });
            request->send();
        }));
}

void LGuildShrineAltarSlotView::onSummonTapped() {
    if (!boss_ || !boss_->isActived()) return;
    if (!lutils::check_guild_permission(LGuild::SUMMON_BOSS, true)) return;
    // The summoning request needs nothing but the altar number, so that is copied rather than the
    // status held.
    const unsigned altar = boss_->altar();
    LAlertView::ShowAlert(trf("是否确认立即召唤%s？在%u分钟内无法击败Gorrath，则无法获得奖励。", boss_->getName(),
                              unsigned(LConfig::sharedInstance()->guildBossLife())),
                          "", tr("关闭"), tr("确定(OK)"),
                          LAlertView::on(LAlertView::BUTTON2, [self = Ref(this), altar] {
                              auto* request = LMessageCenter::SharedInstance()->guildBossSummon(altar);
                              request->onSuccess([self] { self->showSummonEffect(); });
                              request->send();
                          }));
}

void LGuildShrineAltarSlotView::onDisableTapped() {
    LAlertView::ShowAlertWithText(tr("填入所有召唤材料后，才能召唤Gorrath。"));
}

void LGuildShrineAltarSlotView::onMaterialFilled(LGuildBossStatus* status, unsigned slot, unsigned result) {
    // The slot counts from 1 here. The check against 0 keeps slot - 1 from wrapping round to a
    // huge index; a result other than 0 skips the effect but still redraws below.
    if (result == 0 && slot >= 1) {
        LAudio::playEffect(AudioEffect_t::GuildBossFillMaterial);
        Effect devour = effectOf("spirit_devour", layerBoss->parent(), getMaterialPosition(slot - 1));
        devour.sprite->runAction(sequence(devour.play, removeSelf()));
    }
    // An event without a status falls back to the one already held, so the slot is redrawn either
    // way.
    boss(status ? status : boss_.get());
}

void LGuildShrineAltarSlotView::showActiveEffect() {
    LAudio::playEffect(AudioEffect_t::GuildBossActive);
    Effect active = effectOf("eff_guild_boss_active", layerBoss->parent(), getCenterPosition());
    active.sprite->runAction(sequence(active.play, removeSelf()));
}

// Plays three stages that overlap: a spark on each material, a beam from each towards the centre,
// then one burst there. Nothing waits for an earlier stage to finish; each start is a delay worked
// out from durations. With a spark of 1 s and a beam of 1 s, the beams start at 0.45 s and end at
// 1.45 s, and the burst starts at 0.9 * 1.45 = 1.305 s.
void LGuildShrineAltarSlotView::showSummonEffect() {
    LAudio::playEffect(AudioEffect_t::GuildBossSummon);
    // Set before anything plays, so that a poll's reply cannot swap the slot for the fight panel
    // in the middle of the effect.
    isSummonEffPlaying_ = true;
    Node* root = layerBoss->parent();
    const Point centre = getCenterPosition();
    float beamSeconds = 0;
    for (unsigned i = 0; i < viewMaterials.size(); ++i) {
        const Point at = getMaterialPosition(i);
        Effect spark = effectOf("eff_guild_boss_summon_1", root, at);
        const float sparkSeconds = spark.play->duration();
        spark.sprite->runAction(sequence(spark.play, removeSelf()));

        Effect beam = effectOf("eff_guild_boss_summon_2", root, at);
        // Moves the pivot to 30 percent of the beam's length, so that this point sits on the
        // material and the beam turns around it.
        beam.sprite->setAnchorPoint({0.3f, 0.5f});
        beam.sprite->setVisible(false);
        beam.sprite->setRotation(guildboss::beamRotation(at, centre));
        Action* run = sequence(delay(0.45f * sparkSeconds), show(), beam.play, removeSelf());
        // Includes the delay, so it is the time from now to the beam's end. Each pass overwrites
        // it, but the beams share their sheets and so their timing.
        beamSeconds = run->duration();
        beam.sprite->runAction(run);
    }
    Effect burst = effectOf("eff_guild_boss_summon_3", root, centre);
    burst.sprite->setVisible(false);
    burst.sprite->runAction(sequence(delay(0.9f * beamSeconds), show(), burst.play, call([self = Ref(this)] {
                                         // The flag must be cleared before the event goes out: the
                                         // altar answers the event with reloadData, which returns
                                         // at once while the flag is set.
                                         self->isSummonEffPlaying(false);
                                         memory().dispatchEvent(LMemory::EVENT_GUILD_BOSS_SUMMONED);
                                     }),
                                     removeSelf()));
}

Point LGuildShrineAltarSlotView::getCenterPosition() const {
    return layerBoss->position();
}

Point LGuildShrineAltarSlotView::getMaterialPosition(unsigned index) const {
    if (index >= viewMaterials.size()) return {0, 0};
    const auto& material = viewMaterials[index];
    // Adds half the size to the position, which takes the position as the lower left corner: x 40
    // and width 100 give 90.
    return {material->positionX() + material->width() / 2, material->positionY() + material->height() / 2};
}

// ---- The altar ----

void LGuildShrineAltarView::bind(Bindings& layout) {
    layout.member("spriteBoss", spriteBoss);
    layout.member("layerInfo", layerInfo);
    layout.member("lblLevel", lblLevel);
    layout.member("lblName", lblName);
    layout.member("viewAltarSlot", viewAltarSlot);
    layout.member("viewBoss", viewBoss);
}

void LGuildShrineAltarView::onLoaded() {
    // Nothing shows until the first reload knows which of the two panels the altar needs.
    layerInfo->setVisible(false);
    viewBoss->setVisible(false);
    viewAltarSlot->setVisible(false);
}

void LGuildShrineAltarView::onEnter() {
    FromLayout::onEnter();
    // These listeners are registered under this view on each entry and removed under it in onExit.
    // Without that pairing, coming back would register them a second time.
    memory().addEventListener(
        LMemory::EVENT_GUILD_BOSS_ACTIVED, [this] { reloadData(); }, this);
    memory().addEventListener(
        LMemory::EVENT_GUILD_BOSS_SUMMONED, [this] { reloadData(); }, this);
    // A boss fallen or gone greys its picture; once its day is over, the altar asks what stands there now.
    viewBoss->addEventListener(
        LGuildBossView::EVENT_REFRESH_GUILD_BOSS, [this] { reloadBoss(); }, this);
    viewBoss->addEventListener(
        LGuildBossView::EVENT_GUILD_BOSS_COMPLETE, [this] { onBossComplete(); }, this);
}

void LGuildShrineAltarView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // Asks at once, since the schedule first fires after a full interval. The reload below shows
    // what memory already holds until the reply comes.
    getBossStatus();
    schedule(&LGuildShrineAltarView::poll, POLL_SECONDS);
    reloadData();
}

void LGuildShrineAltarView::onExit() {
    memory().removeEventListenerFor(this);
    viewBoss->removeEventListenerFor(this);
    unschedule(&LGuildShrineAltarView::poll);
    FromLayout::onExit();
}

void LGuildShrineAltarView::altar(unsigned number) {
    altar_ = number;
    reloadData();
}

void LGuildShrineAltarView::poll(float) {
    getBossStatus();
}

void LGuildShrineAltarView::getBossStatus() {
    const LGuild* guild = memory().guild();
    if (!guild) return;
    auto* request = LMessageCenter::SharedInstance()->getGuildBossesStatus(guild->guildId());
    request->isBackground(true);
    request->onSuccess([self = Ref(this)] {
        self->reloadData();
        // Looked up again after the reply, because the altar may have been switched while the
        // request was under way.
        const LGuildBossStatus* boss = memory().getGuildBoss(self->altar());
        if (!boss || !boss->hasSummoned()) return;
        // The window of 5 s equals POLL_SECONDS, so each poll picks up the hits since the one
        // before: at server time 1000 it asks for those since 995. A change to one needs the same
        // change to the other.
        std::vector<unsigned> damages = boss->getDamagesSince(unsigned(memory().serverTime() - 5));
        if (!damages.empty()) self->viewBoss->showDamageEff(std::move(damages));
    });
    // A failed poll changes nothing on screen; the next one asks again.
    request->onError([self = Ref(this)](LHttpResponse&) {});
    request->send();
}

void LGuildShrineAltarView::onBossComplete() {
    const LGuildBossStatus* boss = memory().getGuildBoss(altar_);
    if (!boss) return;
    const auto which = std::tuple(boss->altar(), boss->family(), boss->summonTime());
    // The reply reloads the fight panel, which may report the same boss as complete again. Without
    // this check each such report would send another request.
    if (which == completedBoss) return;
    // Stored before sending, so a report during the request is ignored as well. The summoning time
    // tells a new boss of the same family on the same altar from the old one.
    completedBoss = which;
    auto* request = LMessageCenter::SharedInstance()->getGuildBossesStatus(boss->guildId());
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LGuildShrineAltarView::reloadData() {
    // A reload skipped here is not lost: the end of the effect dispatches
    // EVENT_GUILD_BOSS_SUMMONED, which comes back to this method.
    if (viewAltarSlot->isSummonEffPlaying()) return;
    viewBoss->setVisible(false);
    viewAltarSlot->setVisible(false);
    LGuildBossStatus* status = memory().getGuildBossWithFake(altar_);
    // This setter does not redraw, so the fight panel is reloaded separately below, and only if
    // the boss has been summoned.
    viewBoss->boss(status);
    if (status->hasSummoned()) {
        viewBoss->setVisible(true);
        viewBoss->reloadData();
    } else {
        viewAltarSlot->setVisible(true);
        viewAltarSlot->boss(status);
    }
    // The picture above both panels depends on the same status, so it is refreshed whichever one
    // is shown.
    reloadBoss();
}

void LGuildShrineAltarView::reloadBoss() {
    const LGuildBossStatus* status = memory().getGuildBossWithFake(altar_);
    if (status->family() == 0) {
        spriteBoss->setVisible(false);
        layerInfo->setVisible(false);
        return;
    }
    // Level and name appear only after the opening; before that the level is still being chosen in
    // the slot's own selector.
    layerInfo->setVisible(!status->isIdle());
    if (!status->isIdle()) {
        lblLevel->setText(trf("Lv%u", status->level()));
        lblName->setText(status->getName());
    }
    const LSpiritSpec* spirit = LSpiritSpec::getSpiritById(status->family());
    if (!spirit) {
        spriteBoss->setVisible(false);
        return;
    }
    spriteBoss->setVisible(true);
    // Grey marks a summoned boss that is over, killed or escaped. The flag is set on every pass,
    // so the next boss gets its colours back.
    spriteBoss->isGray(status->hasSummoned() && (status->isKilled() || status->hasEscaped()));
    spriteBoss->setSrc(spirit->srcMedium());
    spriteBoss->setOpacity(status->isIdle() ? CHOSEN_OPACITY : 255);
}
