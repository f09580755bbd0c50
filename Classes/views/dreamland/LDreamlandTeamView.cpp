/*
 * Shows the team of the current dreamland on a board where cards are tapped, dragged and made
 * captain, and starts the fight. Loading asks the server for the team and keeps the board hidden
 * until it answers. From then on reloadData redraws the whole board from the client's team, and
 * drags, taps and a new captain lead back to it. The selected slot outlives these redraws, while
 * the mark set by a drag makes onExit send the new order in the background. Attack and back check
 * on the client first whether the dreamland is open, and fetch the campaigns only when it seems
 * closed.
 */
#include "Classes/views/dreamland/LDreamlandTeamView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/dreamland/DreamlandCampaignScene.h"
#include "Classes/views/dreamland/DreamlandFetch.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/team/TeamBoard.h"
#include "engine/scene/Director.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"

using mlib::MControl;
using mlib::tr;

const LayoutLoader<LDreamlandTeamView> LDreamlandTeamViewLoader;
const LayoutLoader<LDreamlandCardViewMedium> LDreamlandCardViewMediumLoader;

namespace {

constexpr float PLATE_SCALE = 0.5f;
/// A dreamland that closed less than this long ago may still be fought.
constexpr int CLOSING_GRACE_SECONDS = 600;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// 0 stands for no current campaign; onLoaded then asks for no team.
unsigned currentCampaignId() {
    const LCampaignConfigSpec* campaign = memory().curDreamlandCampaignSpec();
    return campaign ? campaign->campaign_id() : 0;
}

/// The slot of a friend's card; a dreamland team without one has none.
int friendSlotOf(const LUserFormation& formation) {
    return formation.friendPos() != 0 ? static_cast<int>(formation.slotFriend()) : team::NO_SLOT;
}

void backToStages() {
    MainScene::switchTab(TAB_DREAMLAND_STAGES, engine::String::create("true"), true);
}

}  // namespace

namespace dreamland {

// Gives null without a dreamland record. SLOT_COUNT lies one past the last place, so as the
// friend's slot it matches none of the slots that the board loops over. The correction runs on
// each call, so a team read again later is covered too.
LUserFormation* currentTeam() {
    LUserDreamland* record = memory().dreamland();
    if (!record) return nullptr;
    LUserFormation* team = record->formation().get(currentCampaignId());
    // A team read without a friend's place still names slot 0 as the friend's, which would then never be filled.
    if (team && team->friendPos() == 0) team->slotFriend(LUserFormation::SLOT_COUNT);
    return team;
}

void enterFight() {
    // Set before the scene is created, so that the scene can read the mark from its first moment
    // on.
    memory().isInDreamlandCampaign(true);
    engine::director().replaceScene(DreamlandCampaignScene::scene());
}

}  // namespace dreamland

// ---- A place ----

void LDreamlandCardViewMedium::onEnterTransitionFinished() {
    MControl::onEnterTransitionFinished();
    reloadData();
}

void LDreamlandCardViewMedium::reloadData() {
    showAsMemberOf(dreamland::currentTeam());
}

// ---- The team ----

void LDreamlandTeamView::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("layerBand", layerBand);
    layout.member("gridBand", gridBand);
    layout.member("gridBandBg", gridBandBg);
    layout.member("supplyLayer", supplyLayer);
    layout.member("lblSupply", lblSupply);
    layout.member("abilityLayer", abilityLayer);
    layout.member("lblAbility", lblAbility);
    layout.member("layerInfluence", layerInfluence);
    layout.member("lblInfluence", lblInfluence);
    layout.member("btnCaptain", btnCaptain);
    layout.member("btnAttack", btnAttack);
    layout.tap("onCaptainTapped", this, &LDreamlandTeamView::onCaptainTapped);
    layout.tap("onAttackTapped", this, &LDreamlandTeamView::onAttackTapped);
    layout.tap("onBackTapped", this, &LDreamlandTeamView::onBackTapped);
}

void LDreamlandTeamView::onLoaded() {
    layerBand->setVisible(false);
    supplyLayer->tooltip(LIconTooltipView::create(tr("可携带卡牌的总领导力"), "icon_cost.png"));
    abilityLayer->tooltip(LIconTooltipView::create(tr("团队的作战能力"), "icon_battle_ability.png"));
    gridBand->addEventListener(MControl::EVENT_DROPPED, this, &LDreamlandTeamView::onTroopDragged);
    gridBand->addEventListener(MControl::EVENT_TAPPED, this, &LDreamlandTeamView::onTroopTapped);
    gridBand->addEventListener(MControl::EVENT_MOVED, team::liftCard, this);
    // Built once and indexed by slot in createSlotView, which repaints the frames at each redraw.
    slotFrames = team::buildHolders(gridBandBg, PLATE_SCALE);
    btnCaptain->setEnabled(false);
    btnAttack->setEnabled(false);
    // Without a campaign the band stays hidden and both buttons stay disabled, as no reply will
    // come to change that.
    if (currentCampaignId() == 0) return;

    auto* request = LMessageCenter::SharedInstance()->getDreamlandFormation();
    request->onSuccess([self = Ref(this)] {
        self->layerBand->setVisible(true);
        self->reloadData();
    });
    request->send();
}

void LDreamlandTeamView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    isFormationChanged(false);
}

void LDreamlandTeamView::onExit() {
    Layer::onExit();
    // Logging out empties the client state before the screen goes.
    if (isFormationChanged() && dreamland::currentTeam())
        LMessageCenter::SharedInstance()->setDreamlandFormation()->sendInBackground();
    // Lowered after sending, so that leaving again without a new drag sends nothing.
    isFormationChanged(false);
}

// ---- Drawing ----

void LDreamlandTeamView::reloadData() {
    // Fetched anew each time, because the object held since the last redraw need not be the
    // current team any more.
    dreamlandForm(dreamland::currentTeam());
    const LUserFormation* formation = dreamlandForm();
    if (!formation || !memory().hostProfile()) return;
    abilityLayer->tooltip(LIconTooltipView::create(tr("团队的作战能力。"), "icon_battle_ability.png"));
    supplyLayer->tooltip(LIconTooltipView::create(tr("可携带卡牌的总领导力。"), "icon_cost.png"));
    // With nothing selected the captain's slot is chosen; a selection already made is kept.
    if (slotSelected() == team::NO_SLOT && formation->captain() != 0)
        slotSelected(formation->getDreamlandSlotForRecordId(formation->captain()));

    Array<engine::Node> views;
    for (unsigned slot = 0; slot < LUserFormation::SLOT_COUNT; ++slot) views.add(createSlotView(*formation, slot));
    team::layOut(gridBand, views);
    playSelectedEffect();
    showTotals(*formation);

    const bool hasSelection = slotSelected() != team::NO_SLOT;
    // 0 means an empty place, so the captain button stays off for empty places as well as for the
    // captain.
    const unsigned selectedId = hasSelection ? formation->recordIdAt(slotSelected()) : 0;
    btnCaptain->setEnabled(selectedId != 0 && selectedId != formation->captain());
    btnAttack->setEnabled(hasSelection);
}

LDreamlandCardViewMedium* LDreamlandTeamView::createSlotView(const LUserFormation& formation, unsigned slot) {
    const unsigned recordId = formation.recordIdAt(slot);
    const bool isForFriend = static_cast<int>(slot) == friendSlotOf(formation);

    auto* view = LDreamlandCardViewMedium::createWithCCB(engine::winSize());
    view->isDragable(true);
    view->isDisabled(false);
    view->setSelectCardHintVisible(false);
    view->setSlotVisible(false);
    view->setLevelBGVisible(false);
    // Three cases follow. A filled place shows its card and can be dragged; if the record id leads
    // to no card, the view stays without one. An empty place of the player's own shows the hint
    // and cannot be dragged. The friend's empty place is disabled, which makes onTroopTapped
    // ignore it.
    if (recordId != 0) {
        LUserCard* card = memory().getUserCard(recordId);
        if (card) view->card(card);
        team::paintPlate(slotFrames[slot], card);
    } else if (!isForFriend) {
        view->setSelectCardHintVisible(true);
        view->isDragable(false);
        team::paintEmptyPlate(slotFrames[slot]);
    } else {
        view->isDisabled(true);
        team::paintEmptyPlate(slotFrames[slot]);
    }
    return view;
}

void LDreamlandTeamView::playSelectedEffect() {
    team::markSelected(gridBand, slotSelected());
}

void LDreamlandTeamView::showTotals(const LUserFormation& formation) {
    lblSupply->setText(engine::format("%u/%u", formation.supply(), memory().hostProfile()->supply()));
    const auto& abilities = memory().dreamland()->ability();
    // The map is keyed by campaign id; a campaign without an entry shows 0.
    const auto ability = abilities.find(currentCampaignId());
    lblAbility->setText(std::to_string(ability == abilities.end() ? 0 : ability->second));
    lblInfluence->setVisible(true);
    team::showCaptainSkill(lblInfluence, formation.captain() != 0 ? formation.getInfluence() : nullptr);
}

// ---- The board ----

void LDreamlandTeamView::onTroopDragged(mlib::MEvent* event) {
    LUserFormation* formation = dreamlandForm();
    if (!formation) return;
    if (const auto drop = team::landCard(gridBand, event)) {
        // Read before the swap, since the new selection and the check below both need the friend's
        // place as it was during the drag.
        const int friendSlot = friendSlotOf(*formation);
        slotSelected(team::selectionAfterSwap(slotSelected(), drop->from, drop->to, friendSlot));
        formation->swapDreamlandFormation(drop->from, drop->to);
        // The swap moves the friend's place along; a team without a friend must not gain one.
        if (friendSlot == team::NO_SLOT) formation->friendPos(0);
    }
    isFormationChanged(true);
    // Runs after a drop that hit no place too, so that the lifted card goes back to where it
    // belongs.
    reloadData();
}

void LDreamlandTeamView::onTroopTapped(mlib::MEvent* event) {
    auto* view = event->target<LDreamlandCardViewMedium>();
    const auto slot = team::slotOf(gridBand, view);
    if (!slot) return;
    LAudio::playEffect(AudioEffect_t::ButtonDown);
    // Reached for the friend's empty place: the tap is heard, but neither the selection nor the
    // tab changes.
    if (view->isDisabled()) return;
    team::tapTroop(
        slotSelected, *slot, view->card(), [this] { reloadData(); },
        [] { MainScene::switchTab(TAB_DREAMLAND_TEAM_SELECT, nullptr, true); });
}

// ---- The buttons ----

void LDreamlandTeamView::onCaptainTapped() {
    const LUserFormation* formation = dreamlandForm();
    if (!formation || slotSelected() == team::NO_SLOT) return;
    auto* request = LMessageCenter::SharedInstance()->setDreamlandCaptain(formation->recordIdAt(slotSelected()));
    // The redraw waits for the server's success, so the board keeps showing the old captain if the
    // request fails.
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LDreamlandTeamView::onAttackTapped() {
    const unsigned campaignId = currentCampaignId();
    // The second argument is the grace in seconds. Closed 300 seconds ago, a campaign fails the
    // check with 0 and passes the one with 600, so the fight starts; closed 700 seconds ago, it
    // fails both, and the freshly fetched campaigns decide between the fight and the notice.
    if (!memory().isDreamlandCampaignsTimeout(campaignId, 0)) return dreamland::enterFight();
    if (!memory().isDreamlandCampaignsTimeout(campaignId, CLOSING_GRACE_SECONDS)) return dreamland::enterFight();
    dreamland::fetchOpenCampaigns([campaignId] {
        if (dreamland::isWithinWindow(campaignId)) return dreamland::enterFight();
        dreamland::alertClosed();
    });
}

void LDreamlandTeamView::onBackTapped() {
    if (!memory().isDreamlandCampaignsTimeout(0, 0)) return backToStages();
    // Copied into the callback, so the answer is judged by the campaign that was current at the
    // tap, not by the one current when the reply comes.
    const unsigned campaignId = currentCampaignId();
    dreamland::fetchOpenCampaigns([campaignId] {
        if (dreamland::isWithinWindow(campaignId)) return backToStages();
        MainScene::switchTab(TAB_DREAMLAND, nullptr, true);
    });
}
