/*
 * Draws one campaign of the map and keeps its lock, frame, rating and countdown in step with the
 * player's progress. reloadData is the central redraw: it hides a cell without a config, shows a
 * closed picture for a campaign that is not open, and otherwise treats time-limited activities
 * apart from the rest. isCanEnter decides both how an ordinary campaign looks and whether a tap
 * opens its stages. The unlock animation ends in announceOpening, which lifts the forbidden flag,
 * redraws the cell and plays a second effect before listeners are told.
 */
#include "Classes/views/campaign/LCampaignMapCellView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivity.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/CampaignCells.h"
#include "Classes/views/campaign/ActivityStatus.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MNodeUtils.h"

using namespace engine::actions;

const LayoutLoader<LCampaignMapCellView> LCampaignMapCellViewLoader;

namespace {

constexpr int FRAMES_PER_SECOND = 12;
/// By ActivityStatus::Phase.
constexpr Color3 TIME_COLORS[] = {{255, 12, 12}, {100, 255, 118}, {190, 190, 190}};

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// Null for a normal campaign, which has no frame.
const char* frameImage(unsigned type) {
    switch (type) {
        case CAMPAIGN_ELITE: return "bg_campaign_mask_red.png";
        case CAMPAIGN_HERO: return "bg_campaign_mask_yellow.png";
        case CAMPAIGN_ACTIVITY: return "bg_campaign_mask_blue.png";
        default: return nullptr;
    }
}

}  // namespace

void LCampaignMapCellView::bind(engine::Bindings& layout) {
    layout.member("btnTap", btnTap);
    layout.member("spriteMap", spriteMap);
    layout.member("spriteMask", spriteMask);
    layout.member("lblName", lblName);
    layout.member("lblLevel", lblLevel);
    layout.member("lblLeftTime", lblLeftTime);
    layout.member("spriteRating", spriteRating);
    layout.member("spriteIsNew", spriteIsNew);
    layout.member("spriteLock", spriteLock);
    layout.tap("onTapped", this, &LCampaignMapCellView::onTapped);
}

void LCampaignMapCellView::onLoaded() {
    // Touches on the button are passed on as well, so nodes beneath it can still react to them.
    btnTap()->setSwallowsTouches(false);
    spriteMask->setVisible(false);
    spriteLock->setVisible(false);
}

void LCampaignMapCellView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
    if (!config()) return;
    // The frame image and its pulse are set here once, from the type that the config has at this
    // moment. Later redraws only show or hide the frame, so the config should be in place before
    // the transition ends.
    if (const char* frame = frameImage(config()->type())) {
        mlib::change_sprite_frame(spriteMask, frame);
        // One pulse lasts two seconds: one to fade out and one to fade back in.
        spriteMask->runAction(repeatForever(sequence(fadeOut(1), fadeIn(1))));
    }
    // The window of an activity can open or close while the cell is on show, so its state is
    // worked out anew each second.
    if (config()->type() == CAMPAIGN_ACTIVITY) schedule(&LCampaignMapCellView::updateActivityStatus, 1);
}

void LCampaignMapCellView::reloadData() {
    setVisible(config());
    if (!config()) return;
    // Starts from a blank state, so that the branches below need to turn on only what they use.
    for (Node* part : std::initializer_list<Node*>{lblLeftTime, lblLevel, spriteRating, spriteIsNew, spriteMask})
        part->setVisible(false);
    lblName->setText(config()->name());
    if (config()->isOpen()) return reloadDataForOpen();
    reloadDataForUnOpen();
}

void LCampaignMapCellView::reloadDataForUnOpen() {
    spriteLock->setVisible(true);
    lutils::change_texture_for_campaign_map_cell(spriteMap, "bg_campaign_map_cell_unopen.jpg", true);
}

void LCampaignMapCellView::reloadDataForOpen() {
    const LCampaignConfigSpec* row = config();
    if (row->type() == CAMPAIGN_ACTIVITY) return updateActivityStatus();

    const LGUserCampaignRating* ratings = memory()->capaignRating();
    lblLevel->setVisible(true);
    lblLevel->setText(row->info());
    // The ratings can be null, in which case no rating is shown.
    spriteRating->setVisible(ratings && ratings->isCampAllRankS(row->campaign_id(), row->type()));
    spriteMask->setVisible(isCanEnter() && frameImage(row->type()));
    spriteLock->setVisible(!isCanEnter());
    // Ordinary campaigns take their picture from bgID, which follows the place on the map;
    // activities use their campaign id instead.
    showPicture(bgID(), isCanEnter());
}

void LCampaignMapCellView::updateActivityStatus() {
    const unsigned id = config()->campaign_id();
    const LActivity* window = memory()->getActivity(id);
    const auto status = ActivityStatus::ofCampaign(id);
    // An activity without an end counts as open whatever its phase, and shows no countdown.
    const bool isEndless = window && window->isOpenForever();
    const bool isOpen = isEndless || status.phase == ActivityStatus::Running;

    spriteMask->setVisible(isOpen);
    lblLeftTime->setVisible(!isEndless);
    lblLeftTime->setText(status.text());
    // The phase is used directly as an index, so the colours must stay in the order of the enum,
    // and a new phase needs a colour of its own.
    lblLeftTime->setFillColor(TIME_COLORS[status.phase]);

    const LGUserCampaignRating* ratings = memory()->capaignRating();
    spriteRating->setVisible(ratings && ratings->isCampAllRankSExceptVIP(id, config()->type()));
    // An earned rating stays visible when the activity is closed, but with the other image.
    mlib::change_sprite_frame(spriteRating, isOpen ? "misc_rating_s.png" : "misc_rating_s-d.png");
    showPicture(id, isOpen);
}

void LCampaignMapCellView::showPicture(unsigned number, bool inColor) {
    // The helper's last argument has the opposite sense of inColor, hence the negation.
    lutils::change_texture_for_campaign_map_cell(spriteMap, engine::format("bg_campaign_map_%u.jpg", number), !inColor);
}

bool LCampaignMapCellView::isActivityOpen(const LCampaignConfigSpec* row) const {
    return memory()->isActivityOpen(row->campaign_id());
}

bool LCampaignMapCellView::isCanEnter() const {
    const LCampaignConfigSpec* row = config();
    // The forbidden flag outranks progress: a campaign already reached stays shut until its
    // opening has been played.
    if (isForbidden || !row || !row->isOpen()) return false;
    if (row->type() == CAMPAIGN_ACTIVITY) return isActivityOpen(row);
    // If the furthest campaign of this type is 5, then 5 and lower ids can be entered and 6
    // cannot.
    return campaign::furthestCampaign(row->type()) >= row->campaign_id();
}

void LCampaignMapCellView::setForbidden(bool forbidden) {
    // exchange stores the new value and yields the old one, so the cell is redrawn only on a real
    // change.
    if (std::exchange(isForbidden, forbidden) != forbidden) reloadData();
}

void LCampaignMapCellView::onTapped() {
    // Reset on every tap, even one that is refused below.
    memory()->shouldFixStageOffset(false);
    if (campaign::isEntryCovered() || !isCanEnter()) return;
    campaign::choose(config());
    if (config()->type() == CAMPAIGN_ACTIVITY) campaign::introduceOnce(config()->campaign_id());
    MainScene::pushTab(TAB_STAGES, config());
}

void LCampaignMapCellView::playOverCell(const char* effect, std::function<void()> done) {
    constexpr float OVERHANG = 50;
    auto* frames = lutils::animate_sheet(effect, FRAMES_PER_SECOND);
    auto* sprite = lutils::get_sprite_for_animation(effect, 1.2f, 0);
    sprite->setAnchorPoint({0, 1});
    // The sprite hangs from its top left corner. In a cell 200 high it is placed at (-50, 200),
    // sticking out 50 to the left.
    sprite->setPosition(-OVERHANG, height());
    // The callback runs before the sprite removes itself, so the effect is still a child of the
    // cell at that point.
    sprite->runAction(sequence(frames, call(std::move(done)), removeSelf()));
    addChild(sprite);
}

void LCampaignMapCellView::showClearEff() {
    LAudio::playEffect(AudioEffect_t::CampaignNewStart);
    lutils::disable_fullscreen(1);
    playOverCell("eff_campaign_clear", [this] { dispatchEvent(EVENT_CLEAR_SHOWN); });
}

void LCampaignMapCellView::showNewCampaignEff() {
    lutils::disable_fullscreen(2);
    // The unlock animation plays on the lock sprite itself, which therefore has to be visible
    // first.
    spriteLock->setVisible(true);
    spriteLock->runAction(
        sequence(lutils::animate_sheet("eff_campaign_unlock", FRAMES_PER_SECOND), call([this] { announceOpening(); })));
}

void LCampaignMapCellView::announceOpening() {
    // Set directly and not through setForbidden, which would skip the redraw if the flag were
    // already false.
    isForbidden = false;
    reloadData();
    LAudio::playEffect(AudioEffect_t::CampaignNewEnd);
    playOverCell("eff_campaign_new", [this] {
        // Lifts the input block before listeners hear of the end, so that they do not start out
        // blocked.
        lutils::closeAllDisableFullscreens();
        dispatchEvent(EVENT_OPENING_SHOWN);
    });
}
