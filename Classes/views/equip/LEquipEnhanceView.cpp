/*
 * Shows a piece of equipment with what its next level adds and costs, sends the level-up and plays
 * the effects for the levels gained. The piece comes from outside through originUserCard, and
 * reloadData looks up its upgrade step and refreshes the page from both. A tap is checked in
 * onLevelUpTapped and sent by doEnhance; the answer leads to showEnhancedEffects, which starts the
 * labels and the light and then reloads the page. The guide's current conversation, kept in the
 * shared memory, decides whether the screen is blocked during those effects.
 */
#include "Classes/views/equip/LEquipEnhanceView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/memory/MemoryHooks.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LEquipUpgradeSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/equip/LEquipHelpView.h"
#include "Classes/views/growth/Altar.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MNodeUtils.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LEquipEnhanceView> LEquipEnhanceViewLoader;

namespace {

constexpr int LABEL_TAG = 100010;
// Marks the light so that a later level-up can find one that is still playing and remove it.
constexpr int PILLAR_TAG = 100011;
constexpr float LABEL_STEP_SECONDS = 0.3f;
enum Conversation : unsigned { CONVERSATION_LEVEL_UP = 146, CONVERSATION_LEVELLED = 147 };

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Without a host profile the purse counts as empty.
int coin() {
    return memory().hostProfile() ? memory().hostProfile()->coin() : 0;
}

/// The text and picture of a main attribute's tooltip.
std::pair<const char*, const char*> mainAttributeTip(unsigned type) {
    // An unknown type gives two empty strings and no null pointers, so the caller can test the
    // first character.
    switch (type) {
        case LEquipSpec::KIND_WEAPON: return {"攻击：增加卡牌攻击造成的伤害。", "icon_atk.png"};
        case LEquipSpec::KIND_ARMOR: return {"防御：抵御卡牌受到的攻击。", "icon_armor.png"};
        case LEquipSpec::KIND_NECKLACE: return {"生命：增加卡牌的生命值。", "icon_hp.png"};
        default: return {"", ""};
    }
}

}  // namespace

void LEquipEnhanceView::bind(engine::Bindings& layout) {
    layout.member("viewEnhancedCard", viewEnhancedCard);
    layout.member("placeholderTargetCenter", placeholderTargetCenter);
    layout.member("lblName", lblName);
    layout.member("lblLevelSrc", lblLevelSrc);
    layout.member("lblLevelAdd", lblLevelAdd);
    layout.member("iconAttr", iconAttr);
    layout.member("lblAttrSrc", lblAttrSrc);
    layout.member("lblAttrAdd", lblAttrAdd);
    layout.member("iconSubAttr1", iconSubAttr1);
    layout.member("iconSubAttr2", iconSubAttr2);
    layout.member("lblSubAttr1", lblSubAttr1);
    layout.member("lblSubAttr2", lblSubAttr2);
    layout.member("layerLevel", layerLevel);
    layout.member("layerEquipAttr", layerEquipAttr);
    layout.member("layerSubAttr1", layerSubAttr1);
    layout.member("layerSubAttr2", layerSubAttr2);
    layout.member("layerCostRequire", layerCostRequire);
    layout.member("lblCostDes", lblCostDes);
    layout.member("spriteCost", spriteCost);
    layout.member("lblCost", lblCost);
    layout.member("lblCostDesOnce", lblCostDesOnce);
    layout.member("spriteCostOnce", spriteCostOnce);
    layout.member("lblCostOnce", lblCostOnce);
    layout.member("layerMaxLevel", layerMaxLevel);
    layout.member("btnEnhance", btnEnhance);
    layout.member("btnEnhanceMax", btnEnhanceMax);
    layout.member("lblCash", lblCash);
    layout.tap("onTargetTapped", this, &LEquipEnhanceView::onTargetTapped);
    layout.tap("onEnhanceTapped", [this] { onLevelUpTapped(false); });
    layout.tap("onEnhanceMaxTapped", [this] { onLevelUpTapped(true); });
}

void LEquipEnhanceView::onLoaded() {
    viewEnhancedCard->userCard(nullptr);
}

// The sound and the effects are stopped first, and the listeners registered in this page's name
// are dropped before the base class leaves.
void LEquipEnhanceView::onExit() {
    stopEffects();
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

// The shared memory also holds the piece chosen for this page. It is cleared as soon as the page
// starts to leave, before onExit.
void LEquipEnhanceView::onExitTransitionStart() {
    Layer::onExitTransitionStart();
    memory().enhanceTargetEquipCard(nullptr);
}

LSceneContext* LEquipEnhanceView::saveSceneContext() const {
    return LSceneContext::create();
}

// The step stays null without a piece, and the parts below accept that. Their order matters:
// reloadData_Target enables the buttons for a piece, and reloadData_MaxLevel runs last to disable
// them again at the top level.
void LEquipEnhanceView::reloadData() {
    lblCash->setText(std::to_string(coin()));
    LUserEquipCard* piece = originUserCard();
    LEquipUpgradeSpec* step =
        piece ? LEquipUpgradeSpec::getSpec(piece->star(), piece->form(), piece->level()) : nullptr;
    reloadData_Target(step);
    reloadData_CostRequire(step);
    reloadData_MaxLevel(step);
}

void LEquipEnhanceView::reloadData_Target(LEquipUpgradeSpec*) {
    // Both buttons start disabled, so the early return for a missing piece leaves them that way.
    btnEnhance->setEnabled(false);
    btnEnhanceMax()->setEnabled(false);
    LUserEquipCard* piece = originUserCard();
    if (!piece) {
        viewEnhancedCard->userEquipCard(nullptr);
        for (engine::Node* node : std::initializer_list<engine::Node*>{lblLevelAdd, lblAttrAdd, iconSubAttr1,
                                                                       lblSubAttr1, iconSubAttr2, lblSubAttr2})
            node->setVisible(false);
        for (engine::Label* label : {lblName, lblLevelSrc, lblAttrSrc}) label->setText("");
        return;
    }
    const bool belowTop = piece->level() < piece->maxLevel();
    lblLevelAdd->setVisible(belowTop);
    lblAttrAdd->setVisible(false);
    // The gain is the difference between the piece and a copy one level up. With attributes 120
    // and 126 the label shows 6; a gain of 0, or no copy, hides it.
    if (belowTop) {
        lblLevelAdd->setText("+1");
        const Ref<LUserEquipCard> next = piece->createEnhanceTargetCard();
        const int gain = next ? next->attr() - piece->attr() : 0;
        lblAttrAdd->setText(std::to_string(gain));
        lblAttrAdd->setVisible(gain > 0);
    }
    lblName->setText(piece->name());
    lblLevelSrc->setText(std::to_string(piece->level()) + "/" + std::to_string(piece->maxLevel()));
    mlib::change_sprite_frame(iconAttr, lutils::get_equip_icon(piece->type()));
    lblAttrSrc->setText(std::to_string(piece->attr()));

    const LEquipSpec* row = piece->cardSpec();
    // Type 0 means that the piece has no such attribute. A missing table row turns both pairs into
    // zeros, so both lines are hidden in the loop below.
    const std::pair<unsigned, unsigned> subs[] = {{row ? row->attr_1_type() : 0, row ? row->attr_1() : 0},
                                                  {row ? row->attr_2_type() : 0, row ? row->attr_2() : 0}};
    engine::Sprite* icons[] = {iconSubAttr1, iconSubAttr2};
    engine::Label* labels[] = {lblSubAttr1, lblSubAttr2};
    mlib::MControl* layers[] = {layerSubAttr1, layerSubAttr2};
    for (size_t index = 0; index < 2; ++index) {
        const auto [type, value] = subs[index];
        icons[index]->setVisible(type != 0);
        labels[index]->setVisible(type != 0);
        layers[index]->setVisible(type != 0);
        if (type == 0) continue;
        mlib::change_sprite_frame(icons[index], lutils::get_equip_attr_icon(type));
        labels[index]->setText(lutils::get_equip_attr_string(static_cast<int>(value)));
        // The cell is filled by the call below and supplies the words and the icon of the tooltip
        // for this attribute type.
        ENHANCEEQUIPCELL cell;
        _get_ENHANCEEQUIPCELL_byType(static_cast<EquipSubAttrType_t>(type), cell);
        showTooltip(layers[index], cell.abbAndFullname + cell.text, cell.icon);
    }
    btnEnhance->setEnabled(true);
    btnEnhanceMax()->setEnabled(true);
    viewEnhancedCard->userEquipCard(piece);
    // These words do not depend on the piece, so one tooltip serves for the life of the layer.
    if (!layerLevel->tooltip()) showTooltip(layerLevel, tr("等级：等级越高属性越强。"), "icon_level.png");
    const auto [text, icon] = mainAttributeTip(piece->type());
    // An empty text is passed on as it is, without a look into the translations.
    showTooltip(layerEquipAttr, *text ? tr(text) : "", icon);
}

/// A tooltip is made again only when its words change.
void LEquipEnhanceView::showTooltip(mlib::MControl* layer, const std::string& text, const std::string& icon) {
    // The tooltip's name holds its text and serves as the key for this test. The icon is not
    // compared, so a new icon with the same words would not be shown.
    if (auto* shown = dynamic_cast<LIconTooltipView*>(layer->tooltip()); shown && shown->name() == text) return;
    auto* tooltip = LIconTooltipView::create(text, icon, 1.0f);
    tooltip->setName(text);
    layer->tooltip(tooltip);
}

void LEquipEnhanceView::reloadData_CostRequire(LEquipUpgradeSpec* step) {
    if (step) {
        const unsigned once = step->cost();
        // The sum for many levels depends on the coins in the purse. It is raised to at least the
        // price of one level: a sum of 0 with a price of 500 shows 500.
        const unsigned toTop = std::max(LEquipUpgradeSpec::getToMaxLevelCost(step, coin()), once);
        lblCost->setText(std::to_string(toTop));
        lblCostOnce->setText(std::to_string(once));
    } else {
        lblCost->setText("");
        lblCostOnce->setText("");
    }
    for (const auto& [caption, icon, amount] :
         {std::tuple{lblCostDes, spriteCost, lblCost}, std::tuple{lblCostDesOnce, spriteCostOnce, lblCostOnce}}) {
        // The new amounts may differ in length, so caption, icon and amount are laid out again
        // with gaps of 5, and their holder takes the width of the row.
        const float width = lutils::arrange_nodes_Horizontal(caption, {{5, icon}, {5, amount}});
        if (engine::Node* holder = icon->parent()) holder->setContentSize({width, holder->height()});
    }
}

// Decides last on the buttons. A missing piece, a missing upgrade step and a piece at its highest
// level are treated alike: the buttons are off, and the top-level layer stands in place of the
// costs.
void LEquipEnhanceView::reloadData_MaxLevel(LEquipUpgradeSpec* step) {
    LUserEquipCard* piece = originUserCard();
    const bool atTop = !step || !piece || piece->level() >= piece->maxLevel();
    btnEnhance->setEnabled(!atTop);
    btnEnhanceMax()->setEnabled(!atTop);
    layerMaxLevel->setVisible(atTop);
    layerCostRequire->setVisible(!atTop);
}

// Keeps the choice between one level and many for doEnhance, then checks the piece, its level and
// the purse. For both buttons the purse has to cover just one level, since the longer climb goes
// as far as the coins allow.
void LEquipEnhanceView::onLevelUpTapped(bool isToMax) {
    toMax = isToMax;
    LUserEquipCard* piece = originUserCard();
    if (!piece) return;
    if (piece->level() >= piece->maxLevel()) {
        LTextTooltipView::show(tr("这件装备已经升级到了满级。"));
        return;
    }
    const LEquipUpgradeSpec* step = LEquipUpgradeSpec::getSpec(piece->star(), piece->form(), piece->level());
    if (!lutils::check_coin(step ? static_cast<int>(step->cost()) : 0)) return;
    doEnhance();
}

// Needs a piece, which onLevelUpTapped has made sure of. Ability and level are noted before the
// request leaves, because the success handler compares them with the new values: from level 12 to
// 15 it plays three labels.
void LEquipEnhanceView::doEnhance() {
    LUserEquipCard* piece = originUserCard();
    const unsigned before = memory().hostProfile() ? memory().hostProfile()->ability() : 0;
    memory().abilityMark(static_cast<int>(before));
    const unsigned level = piece->level();
    auto* request = LMessageCenter::SharedInstance()->equipUpgrade(piece, toMax);
    // The references keep the page and the piece alive until the answer comes, even if the player
    // has left the page by then.
    request->onSuccess([self = Ref(this), piece = Ref(piece), level, before] {
        self->showEnhancedEffects(piece->level() - level);
        const LUser* player = memory().hostProfile();
        if (player && player->ability() > before) screens::showAbilityRise(before, player->ability());
    });
    request->onError([](LHttpResponse& reply) { growth::answerFailure(reply, 21602); });
    request->send();
}

void LEquipEnhanceView::showEnhancedEffects(unsigned levels) {
    engine::Node* stage = placeholderTargetCenter->parent();
    const Point at = placeholderTargetCenter->position();
    const int z = placeholderTargetCenter->zOrder();
    // Read once at the start, so blocking and unblocking agree even if the conversation changes
    // while the labels play.
    const bool guided = memory().curConversationID() == CONVERSATION_LEVELLED;
    float wait = 0;
    for (unsigned index = 0; index < levels; ++index) {
        const growth::Effect label("eff_label_upgrade_success", stage, at);
        // The label stays hidden during its wait; the show() in the sequence below uncovers it.
        label.sprite->setVisible(false);
        label.sprite->setTag(LABEL_TAG);
        label.sprite->setZOrder(z);
        const bool isLast = index + 1 == levels;
        // At the last label, wait is the time until it starts, so the block covers the whole row
        // of labels. The end callback lifts it.
        if (isLast && guided) lutils::disable_fullscreen(label.seconds + wait);
        const auto end = [self = Ref(this), guided] {
            if (guided) lutils::closeAllDisableFullscreens();
            self->dispatchEvent(EVENT_EQUIP_ENHANCE_EFFECT_END);
        };
        // The label fades during the second half of its animation. The end callback belongs to the
        // last label alone, so listeners hear of the level-up once.
        label.sprite->runAction(sequence(
            delay(wait), show(), call([this] { levelSound = LAudio::playEffect(AudioEffect_t::EquipEnhance); }),
            parallel(label.animation, sequence(delay(label.seconds / 2), fadeOut(label.seconds / 2))),
            isLast ? call(end) : nullptr, removeSelf()));
        wait += LABEL_STEP_SECONDS;
    }
    engine::Node* pillar = stage->childByTag(PILLAR_TAG);
    // A quick second level-up may find the earlier light still playing; it is taken away so that
    // two do not overlap.
    if (pillar) {
        pillar->stopAllActions();
        pillar->removeFromParent();
    }
    const growth::Effect light("eff_light_pillar", stage, at);
    light.sprite->setTag(PILLAR_TAG);
    light.sprite->setZOrder(z);
    light.sprite->runAction(sequence(light.animation, removeSelf()));
    // The page shows the new level at once, while the labels are still playing.
    reloadData();
}

/// The effects' parent holds nothing else but the placeholder.
void LEquipEnhanceView::stopEffects() {
    // The handle goes back to -1, so a second call does not stop the same sound again. It refers
    // to the sound started last.
    if (levelSound >= 0) LAudio::stopEffect(std::exchange(levelSound, -1));
    engine::Node* stage = placeholderTargetCenter->parent();
    // The children leave through an action, since removing them here would change the list that
    // this loop walks. Stopping their actions first also cancels an end event that has not been
    // posted yet.
    for (const Ref<engine::Node>& child : stage->children()) {
        child->stopAllActions();
        if (child != placeholderTargetCenter) child->runAction(removeSelf());
    }
}

// Closing this conversation makes 147 the current one, and showEnhancedEffects takes that number
// as the sign to block the screen.
void LEquipEnhanceView::onTabShown() {
    if (memory().curConversationID() != CONVERSATION_LEVEL_UP) return;
    guide::whenClosed(LDialogView::showConversation(CONVERSATION_LEVEL_UP, btnEnhanceMax()),
                      [] { memory().curConversationID(CONVERSATION_LEVELLED); });
}

void LEquipEnhanceView::onTargetTapped() {
    if (!originUserCard()) return;
    lutils::popup_card_detail_view(screens::createEquipDetail(originUserCard()));
}
