/*
 * Draws the campaigns of one map page into its five slots and opens the one that is tapped. The
 * data has to be set before the page's transition ends, since that is when each slot is reset and,
 * if a campaign belongs there, shown. Whether a slot is locked, open or current follows from
 * comparing its campaign's id with the player's progress in that campaign's type. Drawing and
 * tapping both look the campaign up through campaignIn, so a slot opens what it shows.
 */
#include "Classes/views/campaign/LCampaignScenePage.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "engine/actions/Actions.h"

const LayoutLoader<LCampaignScenePage> LCampaignScenePageLoader;

namespace {

// Page 1 is at index 0. If PAGE_COUNT grows without a new name here, the added entries are null
// pointers.
constexpr const char* LAYOUTS[LCampaignScenePage::PAGE_COUNT] = {
    "CampaignScenePage.ccbi", "CampaignSceneSecondPage.ccbi", "CampaignSceneThirdPage.ccbi",
    "CampaignSceneFourthPage.ccbi", "CampaignSceneFifthPage.ccbi"};
constexpr Color3 OPEN_COLOR{255, 253, 219};
constexpr Color3 LOCKED_COLOR{190, 190, 190};

/// A clear that waits for its celebration has not moved the player on yet.
unsigned progressOf(unsigned type) {
    const unsigned furthest = campaign::furthestCampaign(type);
    // With campaign 4 as the furthest and its effect still to be shown, the result is 3, so 4
    // stays locked for now. The check for 0 keeps the unsigned subtraction from wrapping around.
    return furthest > 0 && LMemory::SharedInstance()->isShowCampaignEffect() ? furthest - 1 : furthest;
}

}  // namespace

// The slot at index 2 gets the number "3" and so binds "btnCampaign3" and its companions. These
// strings are keys into the layout and can change only together with it.
void LCampaignScenePage::Slot::bind(engine::Bindings& layout, const std::string& number) {
    layout.member("btnCampaign" + number, button);
    layout.member("lblCapaignName" + number, name);
    layout.member("lblCapaignLevel" + number, info);
    layout.member("spriteCampaignSelect" + number, selection);
    layout.member("spriteRating" + number, rating);
    layout.member("spriteBg" + number, openPlate);
    layout.member("spriteDisenable" + number, lockedPlate);
    layout.member("selectedLayer" + number, selectedLayer);
    layout.member("informationLayer" + number, informationLayer);
}

void LCampaignScenePage::Slot::reset() const {
    button->setEnabled(false);
    // The list's type is spelled out because the parts are references to different node classes,
    // from which no common element type can be deduced.
    for (Node* part : std::initializer_list<Node*>{button, name, info, selection, rating, openPlate, lockedPlate})
        part->setVisible(false);
    // A negative order draws the marker beneath siblings of order 0 and above.
    selection->setZOrder(-3);
    selection->setPositionY(selection->positionY() - 40);
}

// Leaves the selection and the rating alone; callers set those themselves.
void LCampaignScenePage::Slot::style(bool isOpen) const {
    button->setEnabled(isOpen);
    name->setFillColor(isOpen ? OPEN_COLOR : LOCKED_COLOR);
    info->setFillColor(isOpen ? OPEN_COLOR : LOCKED_COLOR);
    openPlate->setVisible(isOpen);
    lockedPlate->setVisible(!isOpen);
}

void LCampaignScenePage::Slot::markAsCurrent() const {
    using namespace engine::actions;
    selection->setVisible(true);
    // Without this, a second call would add another rotation to the running one and the marker
    // would turn faster. One turn takes 15 s.
    selection->stopAllActions();
    selection->runAction(repeatForever(rotateBy(5, 120)));
}

LCampaignScenePage* LCampaignScenePage::createWithCCB(unsigned page, Size size) {
    // Checked before the index is formed, as page 0 would wrap around in page - 1.
    if (page < 1 || page > PAGE_COUNT) return nullptr;
    return engine::loadLayout<LCampaignScenePage>(LAYOUTS[page - 1], size);
}

void LCampaignScenePage::bind(engine::Bindings& layout) {
    for (unsigned index = 0; index < SLOT_COUNT; ++index) slots[index].bind(layout, std::to_string(index + 1));
    layout.optional("limitlbl1", limitlbl1);
    layout.optional("limitlbl2", limitlbl2);
    layout.tap("onCampaignTapped", this, &LCampaignScenePage::onCampaignTapped);
}

void LCampaignScenePage::onLoaded() {
    const auto setFont = [](engine::Label* label) { lutils::setLabelFontSize(label, "Copperplate-Bold", 30); };
    for (const Slot& slot : slots) {
        // Touches go on to the nodes beneath, so a drag that begins on a button is not lost to
        // them.
        slot.button->setSwallowsTouches(false);
        setFont(slot.name);
    }
    setFont(limitlbl1);
    setFont(limitlbl2);
}

void LCampaignScenePage::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    for (unsigned index = 0; index < SLOT_COUNT; ++index) {
        // Comes before show, which only reveals parts: a slot without a campaign stays hidden and
        // disabled.
        slots[index].reset();
        if (const LCampaignConfigSpec* row = campaignIn(index)) show(index, row);
    }
}

/// Campaigns of every kind share a page's places; a slot shows the one that its tap opens.
LCampaignConfigSpec* LCampaignScenePage::campaignIn(unsigned slotIndex) const {
    // page_sequence counts from 1 and slots from 0. Rows of a type that is not played in order are
    // passed over even if their place matches.
    return data().find(
        [=](auto* row) { return row->page_sequence() == slotIndex + 1 && campaign::isPlayedInOrder(row->type()); });
}

void LCampaignScenePage::show(unsigned slotIndex, const LCampaignConfigSpec* row) {
    const Slot& slot = slots[slotIndex];
    const std::string picture = "campaign/btn_camp_" + std::to_string(row->map());
    slot.button->setBackgroundFile(picture + ".png");
    slot.button->setBackgroundFile(picture + "_p.png", engine::ControlState::Highlighted);
    slot.button->setBackgroundFile(picture + "_d.png", engine::ControlState::Disabled);
    for (Node* part : std::initializer_list<Node*>{slot.button, slot.name, slot.info}) part->setVisible(true);
    slot.name->setText(row->name());
    slot.info->setText(row->info());
    slot.info->setPositionY(slot.info->positionY() - 8);

    const unsigned progress = progressOf(row->type());
    // With a progress of 4, campaign 3 is open, 4 is open and carries the marker, and 5 is locked.
    // A locked slot returns here, so its rating is never looked up.
    if (row->campaign_id() > progress) return resetButtonsDisabled(slotIndex);
    slot.style(true);
    if (row->campaign_id() == progress) slot.markAsCurrent();
    const LGUserCampaignRating* ratings = LMemory::SharedInstance()->capaignRating();
    slot.rating->setVisible(ratings && ratings->isCampAllRankS(row->campaign_id(), row->type()));
}

void LCampaignScenePage::resetButtonsDisabled(unsigned slotIndex) {
    // Unlike the plain index in show, at() throws for a slot outside the page, which guards these
    // two public methods.
    const Slot& slot = slots.at(slotIndex);
    slot.style(false);
    slot.selection->setVisible(false);
    slot.rating->setVisible(false);
}

// The rating is left as it was, and a marker on another slot stays until that slot is disabled.
void LCampaignScenePage::resetButtonsEnabled(unsigned slotIndex) {
    slots.at(slotIndex).style(true);
    slots.at(slotIndex).markAsCurrent();
}

// Holds the buttons of all five slots in order, including hidden ones, so positions match slot
// indices.
Array<engine::Button> LCampaignScenePage::campaignButtons() const {
    auto buttons = Array<engine::Button>::create();
    for (const Slot& slot : slots) buttons.add(slot.button);
    return buttons;
}

void LCampaignScenePage::onCampaignTapped(engine::Control* sender) {
    for (unsigned index = 0; index < SLOT_COUNT; ++index) {
        LCampaignConfigSpec* row = campaignIn(index);
        // A slot without a campaign is skipped, and a sender that matches no slot opens nothing.
        if (!row || slots[index].button.get() != sender) continue;
        campaign::choose(row);
        return campaign::showEntryAndStages(row);
    }
}
