/*
 * Passes the level of one mount on to another: two slots, a preview of the target's speed, the
 * paid request and its effect, and the list that fills either slot. Both choices live in LMemory:
 * the list writes them, the slot view reads them back on each reload, and its destructor clears
 * them. A tap on a slot marks it and pushes the list; a tap on a row stores the mount, reloads the
 * waiting view and pops the list. The preview sets the comparison that decides whether OK may go
 * on.
 */
#include "Classes/views/mounts/LInheritMountView.h"

#include <sstream>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserMount.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/LMountListView.h"
#include "Classes/views/mounts/MountLooks.h"
#include "Classes/views/mounts/MountTexts.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LInheritMountView> LInheritMountViewLoader;
const LayoutLoader<LMountInheritListView> LMountInheritListViewLoader;

namespace {

constexpr Color3 FALLS_COLOUR{255, 12, 12};
constexpr Color3 RISES_COLOUR{100, 255, 118};
constexpr float ARROW_GAP = 26;
constexpr int PREVIEW_Z = 1000;
constexpr int EFFECT_FRAME_RATE = 12;

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// The default stream form of a double: six significant digits, no trailing zeros.
std::string plainNumber(double value) {
    // So 12.50 reads 12.5, 123.456789 reads 123.457, and 1234567 turns into 1.23457e+06.
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// The choices would outlive the view in shared memory, and the next inherit view would open with
// the last pair.
LInheritMountView::~LInheritMountView() {
    memory()->inheritMount(nullptr);
    memory()->inheritedMount(nullptr);
}

void LInheritMountView::bind(Bindings& layout) {
    layout.member("btnOk", btnOk);
    layout.member("btnBack", btnBack);
    layout.member("mountSprite", mountSprite);
    layout.member("coinSprite", coinSprite);
    layout.member("consumTitleLbl", consumTitleLbl);
    layout.member("upSelectedTitle", upSelectedTitle);
    layout.member("inheritDes1lbl", inheritDes1lbl);
    layout.member("inheritDes2lbl", inheritDes2lbl);
    layout.member("inheritNamelbl", inheritNamelbl);
    layout.member("inheritBigViewCard", inheritBigViewCard);
    layout.member("sprseprate1", sprseprate1);
    layout.member("downSelectedTitle", downSelectedTitle);
    layout.member("inheritedDes1lbl", inheritedDes1lbl);
    layout.member("inheritedNamelbl", inheritedNamelbl);
    layout.member("lblSpeed", lblSpeed);
    layout.member("speedSprite", speedSprite);
    layout.member("lblQualitification", lblQualitification);
    layout.member("qualitificationSprite", qualitificationSprite);
    layout.member("inheritedBigViewCard", inheritedBigViewCard);
    layout.member("sprseprate2", sprseprate2);
    layout.member("greenArrowSprite", greenArrowSprite);
    layout.member("redArrowSprite", redArrowSprite);
    layout.member("lblSpeedAdded", lblSpeedAdded);
    layout.member("consumelbl", consumelbl);
    layout.tap("onOkTapped", this, &LInheritMountView::onOkTapped);
    layout.tap("onBackTapped", this, &LInheritMountView::onBackTapped);
    layout.tap("onSelectedUpCardTapped", this, &LInheritMountView::onSelectedUpCardTapped);
    layout.tap("onSelectedDownCardTapped", this, &LInheritMountView::onSelectedDownCardTapped);
}

void LInheritMountView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LInheritMountView::reloadData() {
    // Memory is the source of truth; the view's own properties are refreshed from it before
    // anything is drawn.
    inheritMount(memory()->inheritMount());
    inheritedMount(memory()->inheritedMount());
    LUserMount* source = inheritMount();
    LUserMount* target = inheritedMount();
    btnOk->setEnabled(false);
    sprseprate1->setVisible(false);
    sprseprate2->setVisible(false);
    consumelbl->setText(std::to_string(LConfig::sharedInstance()->mountTransferGold()));
    // Each reload starts an endless fade, so the old one is stopped first; otherwise the fades
    // would pile up on the prompt.
    for (Label* prompt : {upSelectedTitle.get(), downSelectedTitle.get()}) {
        prompt->stopAllActions();
        mounts::fadeInOutForever(prompt);
    }
    if (source && source->mountSpec()) inheritNamelbl->setText(source->getName());
    if (target) {
        if (target->mountSpec()) inheritedNamelbl->setText(target->getName());
        lblSpeed->setText(mounts::twoDecimals(target->getFinalSpeed()));
        lblQualitification->setText(mounts::twoDecimals(target->getRealTalent()));
    }

    // A slot is shown as filled only when it has been tapped and memory holds a mount for it. If
    // the player comes back from the list without a pick, the mount is still null and the prompt
    // stays. After an inheritance the flag is off while the mount is still there, and the prompt
    // comes back as well.
    const bool showsSource = isSourceChosen && source;
    inheritNamelbl->setVisible(showsSource);
    inheritDes2lbl->setVisible(showsSource);
    sprseprate1->setVisible(showsSource);
    inheritBigViewCard->setVisible(showsSource);
    inheritDes1lbl->setVisible(!showsSource);
    upSelectedTitle->setVisible(!showsSource);
    lblSpeedAdded->setVisible(false);
    if (showsSource) inheritBigViewCard->userMount(source);

    const bool showsTarget = isTargetChosen && target;
    for (Node* part :
         std::initializer_list<Node*>{inheritedNamelbl.get(), lblSpeed.get(), lblQualitification.get(),
                                      speedSprite.get(), qualitificationSprite.get(), inheritedBigViewCard.get()})
        part->setVisible(showsTarget);
    inheritedDes1lbl->setVisible(!showsTarget);
    downSelectedTitle->setVisible(!showsTarget);
    // With no target there is no speed to compare: both arrows go, and the OK button stays off as
    // set at the top.
    if (!showsTarget) {
        greenArrowSprite->setVisible(false);
        redArrowSprite->setVisible(false);
        return;
    }
    sprseprate2->setVisible(true);
    inheritedBigViewCard->userMount(target);
    if (!source) return;
    // Reached only with a target on show and a source in memory. The preview that follows sets the
    // comparison for this same pair, so a tap on OK does not meet the verdict of an earlier one.
    if (isSourceChosen) btnOk->setEnabled(true);
    showPreview();
}

// Compares the target's speed now with its speed at the source's level. The arrow and the
// comparison need only the two mounts, but the number also needs both slots chosen, so the reload
// after an inheritance shows none. Equal speeds hide both arrows and leave the number hidden, and
// OK still accepts them. Both mounts must be set, as they are used unchecked.
void LInheritMountView::showPreview() {
    LUserMount* source = inheritMount();
    LUserMount* target = inheritedMount();
    const double after = target->getAfterInheritedSpeedBylevel(source->level());
    const double now = target->getFinalSpeed();
    const bool bothChosen = isSourceChosen && isTargetChosen;
    greenArrowSprite->setVisible(after > now);
    redArrowSprite->setVisible(now > after);
    if (now > after) {
        comparison(SPEED_FALLS);
        if (bothChosen) {
            lblSpeedAdded->setVisible(true);
            lblSpeedAdded->setColor(FALLS_COLOUR);
            lblSpeedAdded->setText(plainNumber(after));
            lblSpeedAdded->setZOrder(PREVIEW_Z);
        }
    } else if (now == after) {
        comparison(SPEED_SAME);
    } else {
        comparison(SPEED_RISES);
        if (bothChosen) {
            lblSpeedAdded->setVisible(true);
            lblSpeedAdded->setColor(RISES_COLOUR);
            lblSpeedAdded->setText(mounts::twoDecimals(after));
        }
    }
    for (Node* node : std::initializer_list<Node*>{greenArrowSprite.get(), redArrowSprite.get(), lblSpeedAdded.get()})
        node->setAnchorPoint({0, 0.5f});
    // The arrow follows the speed text, whose width changes with the number: text at 100 and 60
    // wide puts the arrow at 186 and the new speed at 212. Both arrows share the place, since at
    // most one of them shows.
    const float arrowX = lblSpeed->positionX() + lblSpeed->width() + ARROW_GAP;
    greenArrowSprite->setPositionX(arrowX);
    redArrowSprite->setPositionX(arrowX);
    lblSpeedAdded->setPositionX(redArrowSprite->positionX() + ARROW_GAP);
}

// The flag is set on the tap, before any mount is picked; reloadData() therefore checks the mount
// as well. The side records which slot the list was opened for.
void LInheritMountView::onSelectedUpCardTapped() {
    isSourceChosen = true;
    side(SIDE_SOURCE);
    MainScene::pushTab(TAB_MOUNT_INHERIT_LIST, this, true, false);
}

void LInheritMountView::onSelectedDownCardTapped() {
    isTargetChosen = true;
    side(SIDE_TARGET);
    MainScene::pushTab(TAB_MOUNT_INHERIT_LIST, this, true, false);
}

void LInheritMountView::onOkTapped() {
    // A falling speed is refused before the cost is looked at, so nothing is sent for it. Equal
    // speeds pass.
    if (comparison() == SPEED_FALLS) {
        LAlertView::ShowAlertWithText(tr("若继续该操作会导致被传承召唤兽速度下降，请更换速度更高的传承召唤兽。"));
        return;
    }
    LUserMount* source = inheritMount();
    LUserMount* target = inheritedMount();
    if (!source || !target) return;
    const unsigned price = LConfig::sharedInstance()->mountTransferGold();
    if (!lutils::check_cost(LShopConfigSpec::COST_COIN, static_cast<int>(price))) return;
    // The receiving mount goes first and the giving one second; swapped, the inheritance would run
    // the other way. The price sent is the one just checked.
    auto* request = LMessageCenter::SharedInstance()->mountInherit(target, source, price);
    request->isBackground(false);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->inherited(reply); });
    request->send();
}

// Brings the view up to date after the server's yes. The source's level is read before anything is
// reset, then set on the target, so the reload already shows the new speed; a level of 0 stands
// for no source and changes nothing. The source leaves memory only after that reload, while the
// target stays chosen and can take another source.
void LInheritMountView::inherited(LHttpResponse& reply) {
    const unsigned level = inheritMount() ? inheritMount()->level() : 0;
    isSourceChosen = false;
    inheritMount(memory()->inheritMount());
    inheritedMount(memory()->inheritedMount());
    if (inheritedMount() && level != 0) inheritedMount()->level(level);
    reloadData();
    btnOk->setEnabled(false);
    showInheritEffect();
    memory()->inheritMount(nullptr);
    if (LUser* player = memory()->hostProfile()) player->parseJson(reply["user"]);
}

void LInheritMountView::showInheritEffect() {
    // Each prompt's position is in its parent's space, so it goes through world space into this
    // view's, where the effect sprites are added. The prompts serve as marks for the two slots
    // even while hidden.
    const Point from = convertToNodeSpace(upSelectedTitle->parent()->convertToWorldSpace(upSelectedTitle->position()));
    const Point to =
        convertToNodeSpace(downSelectedTitle->parent()->convertToWorldSpace(downSelectedTitle->position()));
    // The animation comes first: making it loads the sheet that the sprite's first frame is in.
    const auto effect = [this](const char* name, Point at, Point anchor, float turn, Action* (*steps)(Action*)) {
        Action* play = lutils::animate_sheet(name, EFFECT_FRAME_RATE);
        Sprite* sprite = lutils::get_sprite_for_animation(name, 2, 0);
        // If the animation or its first frame is missing, only this effect is dropped and the
        // others still play.
        if (!play || !sprite) return;
        sprite->setAnchorPoint(anchor);
        sprite->setRotation(turn);
        sprite->setPosition(at);
        // Hidden until its own sequence shows it, or the first frame would stand still during the
        // delay.
        sprite->setVisible(false);
        addChild(sprite, PREVIEW_Z);
        sprite->runAction(steps(play));
    };
    effect("eff_breakdown_exploding", from, {0.5f, 0.5f}, 0, [](Action* play) {
        return sequence(show(), call([] { LAudio::playEffect(AudioEffect_t::CardBreakDownExploding); }), play,
                        removeSelf());
    });
    // All three effects start together, so their delays count from the same moment. The flight
    // appears at 0.3 seconds with its sound at 0.8; the collecting burst appears at 1.54 with its
    // sound at 1.64.
    effect("eff_breakdown_flying", from, {0.2f, 0.5f}, 90, [](Action* play) {
        return parallel(sequence(delay(0.3f), show(), play, removeSelf()),
                        sequence(delay(0.8f), call([] { LAudio::playEffect(AudioEffect_t::CardBreakDownFly); })));
    });
    effect("eff_breakdown_collecting", to, {0.5f, 0.5f}, 0, [](Action* play) {
        return parallel(sequence(delay(1.54f), show(), play, removeSelf()),
                        sequence(delay(1.64f), call([] { LAudio::playEffect(AudioEffect_t::CardBreakDownCollect); })));
    });
}

void LInheritMountView::onBackTapped() {
    MainScene::switchTab(TAB_MOUNT_TRAIN, userObject());
}

// ---- The list ----

void LMountInheritListView::bind(Bindings& layout) {
    layout.member("btnMount", btnMount);
    layout.member("tableViewContent", tableViewContent);
    layout.member("spriteMask", spriteMask);
    layout.member("layerEmpty", layerEmpty);
    layout.member("spriteEmptyBG", spriteEmptyBG);
    layout.member("lblEmpty", lblEmpty);
    layout.tap("onBackTapped", [] { MainScene::popTab(true); });
}

void LMountInheritListView::onLoaded() {
    tableView(LMountListView::createIn(tableViewContent));
    tableView()->addEventListener(LMountListView::EVENT_MOUNT_CELL_TAPPED, this, &LMountInheritListView::onCellTapped);
    // The order is taken from the table, so the mask can be placed only once the table exists; one
    // higher puts it over the rows.
    spriteMask->setZOrder(tableView()->zOrder() + 1);
}

void LMountInheritListView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// The same mode again does nothing unless forced, which spares a needless sort and rebuild.
void LMountInheritListView::setMode(const Mode& newMode, bool force) {
    if (!force && newMode == mode) return;
    mode = newMode;
    reloadData();
}

// Looks at the opposite slot, so that a mount cannot be both source and target. The mount already
// in the slot being filled stays in the list. Record ids are compared, not pointers, so two
// objects of one record count as the same mount.
bool LMountInheritListView::isMountSelected(LUserMount* mount) const {
    const LUserMount* other = mode == ModeSource ? memory()->inheritedMount() : memory()->inheritMount();
    return other && other->recordId() == mount->recordId();
}

void LMountInheritListView::reloadData() {
    // Hidden first, so the notice of an earlier empty list does not stay over a filled one.
    layerEmpty->setVisible(false);
    Array<LUserMount> owned = memory()->mounts();
    // A missing list becomes an empty one, and the sort, the filter and the notice below need no
    // case of their own.
    if (!owned) owned = Array<LUserMount>::create();
    mlib::sort_ccarray(owned, mode == ModeSource ? lutils::sort_mount_for_inherit : lutils::sort_mount_for_inherited);
    tableView()->setMode(LMountCellView::ModeNormal, false);
    const auto kept = owned.filtered([this](LUserMount* mount) {
        if (isMountSelected(mount)) return false;
        // Any mount but the source may be a target. A source must have been raised to level 2 at
        // least and have a main() of 0: level 1 is left out, and so is level 5 with a main() of 1.
        return mode == ModeTarget || (mount->level() >= 2 && mount->main() == 0);
    });
    if (kept.empty()) {
        layerEmpty->setVisible(true);
        lblEmpty->setText(mode == ModeSource
                              ? tr("没有可以传承属性的召唤兽。已经装备在zu上，或者没有培养过的召唤兽不能传承属性。")
                              : tr("您还没有可被传承的召唤兽。"));
        mounts::fitNotice(spriteEmptyBG, lblEmpty);
    }
    // Handed over even when empty, so rows from an earlier fill disappear behind the notice.
    tableView()->mounts(kept);
    tableView()->reloadData();
}

void LMountInheritListView::onCellTapped(mlib::MEvent* event) {
    auto* row = event->target<LMountCellView>();
    if (contextView() && row) {
        // Stored before the reload, which reads the choice back from memory. The list closes in
        // either case, even when no view is waiting or the target is not a row.
        if (mode == ModeSource)
            memory()->inheritMount(row->userMount());
        else
            memory()->inheritedMount(row->userMount());
        contextView()->reloadData();
    }
    MainScene::popTab(true);
}
