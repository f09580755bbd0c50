/*
 * Draws one portrait at a time from a card, a piece of equipment, a mount or a reward. A setter
 * keeps its object, drops the others and runs the matching reload method, which blanks the view
 * through startDrawing and then switches on the parts that the item needs. Rewards are sorted by
 * type and passed on to those setters, except for currencies, which are drawn directly and leave
 * no item behind. The reload methods also decide on stars, form marks and shine, and draw hands
 * both pictures to the shine.
 */
#include "Classes/views/shared/LCardViewMedium.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/common/ThemedLabels.h"
#include "Classes/views/shared/RewardLooks.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MRemoteSprite.h"

using mlib::MRemoteSprite;

const LayoutLoader<LCardViewMedium> LCardViewMediumLoader;

namespace {
constexpr unsigned PLAIN_STAR = 1;
/// VIP days and the month card come on the purple background.
constexpr unsigned DAYS_STAR = 5;
}  // namespace

void LCardViewMedium::bind(engine::Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("spriteCard", spriteCard);
    layout.member("spriteCardDefault", spriteCardDefault);
    layout.member("spriteCardOther", spriteCardOther);
    layout.member("spriteFragmentMask", spriteFragmentMask);
    layout.member("spriteBoxMask", spriteBoxMask);
    layout.member("spriteStars", spriteStars);
    layout.member("layerForm", layerForm);
    layout.members("spriteForm", spriteForms);
    layout.member("professionView", professionView);
    layout.member("lblNum", lblNum);
    layout.member("nodeFormMain", nodeFormMain);
    layout.member("nodeFormEquip", nodeFormEquip);
    layout.member("layerFormPro", layerFormPro);
}

void LCardViewMedium::onLoaded() {
    const auto showSketchOn = [this](const char* event, bool visible) {
        // The placeholder follows the events of spriteCard alone; pictures shown in
        // spriteCardOther do not switch it.
        spriteCard()->addEventListener(
            event, [this, visible] { spriteCardDefault()->setVisible(visible); }, this);
    };
    showSketchOn(MRemoteSprite::EVENT_CARD_SKETCH, true);
    showSketchOn(MRemoteSprite::EVENT_CARD_DOWNLOAD_OK, false);
    shine.reseed();
    lblNum()->enableStroke({0, 0, 0}, 2);
}

// Clears all four kinds, so that at most one is set once a setter has finished. The reward stays,
// because reloadFromReward stores it before it calls the setters that come through here.
void LCardViewMedium::forgetItem() {
    card = nullptr;
    equip = nullptr;
    mount = nullptr;
    mountRow = nullptr;
}

void LCardViewMedium::userCard(LUserCard* newCard) {
    // Holds a reference across forgetItem. When the caller passes the card that the view already
    // owns, clearing the member could otherwise release the last reference before it is stored
    // again. The other setters do the same.
    const Ref kept(newCard);
    forgetItem();
    card = kept;
    reloadForUserCard();
}

void LCardViewMedium::userEquipCard(LUserEquipCard* newEquip) {
    const Ref kept(newEquip);
    forgetItem();
    equip = kept;
    reloadForUserEquipCard();
}

void LCardViewMedium::userMount(LUserMount* newMount) {
    const Ref kept(newMount);
    forgetItem();
    mount = kept;
    reloadForMount();
}

void LCardViewMedium::mountSpec(LMountSpec* newRow) {
    const Ref kept(newRow);
    forgetItem();
    mountRow = kept;
    reloadForMount();
}

// The reload methods call this before they test for null, so a missing item leaves a blank view
// without shine. Whatever an item needs must be switched on again afterwards.
void LCardViewMedium::startDrawing() {
    hideAll();
    shine.setOn(false);
    // Applies a pending `setGray` to those that get no new image.
    for (auto* sprite : plainSprites()) sprite->reloadSrc();
}

// The star chooses the background here and nothing else; the star row and the shine are left to
// the caller, since props and currencies are drawn without them.
void LCardViewMedium::showPicture(MRemoteSprite* node, const std::string& source, unsigned star) {
    spriteBG()->setVisible(true);
    spriteBG()->setImage(lutils::get_card_background_medium(star));
    node->setVisible(true);
    node->setSrc(source);
}

void LCardViewMedium::reloadForUserCard() {
    startDrawing();
    if (!card) return;
    if (card->isMainCard()) {
        // The picture and the profession come from a new card made from the main spec row, while
        // the stars and the shine are read from the card that was given.
        showCharacter(LUserCard::create(card->mainSpec()));
        show_star_marks(spriteStars, card->star(), "m");
        shine.setOn(card->star() == CardShine::STAR);
    } else if (auto* spirit = cast<LSpiritSpec>(card->cardSpec())) {
        showPicture(spriteCard(), spirit->srcMedium(), spirit->star());
        show_star_marks(spriteStars, spirit->star(), "m");
    } else if (auto* prop = cast<LPropSpec>(card->cardSpec())) {
        showProp(prop);
    } else {
        // Neither a character, a spirit nor a prop: the picture gets an empty source and the
        // one-star background, and the profession view is left to show what it can from the card.
        showPicture(spriteCard(), "", PLAIN_STAR);
        professionView()->setVisible(true);
        professionView()->card(card);
    }
    reloadForm();
}

void LCardViewMedium::showCharacter(LUserCard* character) {
    showPicture(spriteCard(), character->srcMedium(), character->star());
    professionView()->setVisible(true);
    professionView()->card(character);
}

void LCardViewMedium::showProp(LPropSpec* prop) {
    // A fragment of a character is drawn as that character with the fragment mask on top. It
    // returns early, so the prop's own picture and mask flags play no part.
    if (auto* target = fragment_target_of(*prop)) {
        showCharacter(LUserCard::create(target));
        spriteFragmentMask()->setVisible(true);
        return;
    }
    showPicture(spriteCardOther(), prop->srcMedium(), prop->star());
    // The flags are bits tested one by one, so a prop can carry both masks, one or none.
    spriteFragmentMask()->setVisible(prop->maskFlags() & ICON_MASK_FRAGMENT);
    spriteBoxMask()->setVisible(prop->maskFlags() & ICON_MASK_BOX);
}

void LCardViewMedium::reloadForUserEquipCard() {
    startDrawing();
    if (!equip) return;
    showPicture(spriteCardOther(), equip->srcMedium(), equip->star());
    show_star_marks(spriteStars, equip->star(), "m");
    shine.setOn(equip->star() == CardShine::STAR);
    reloadEquipForm();
}

void LCardViewMedium::reloadForMount() {
    startDrawing();
    if (!mount && !mountRow) return;
    const LMountSpec* row = mount ? mount->mountSpec() : mountRow.get();
    const unsigned rowStar = row ? row->star() : 0;
    // A valid owned mount counts with its own star, otherwise the star of the row is used, and 0
    // without a row. An owned mount at 4 whose row says 3 is drawn with 4; star 0 hides the star
    // row.
    const unsigned star = mount && mount->isValid() ? mount->getStar() : rowStar;
    showPicture(spriteCardOther(), row ? row->srcMedium() : "", star);
    show_star_marks(spriteStars, star, "m");
    // A mount given only as a spec row does not shine, even at six stars.
    shine.setOn(mount && star == CardShine::STAR);
}

void LCardViewMedium::reloadFromReward(LReward* newReward) {
    // Stored before the null test, so that a null reward also replaces the stored one.
    reward(newReward);
    if (!newReward) return userCard(nullptr);
    engine::Object* context = newReward->context();
    switch (newReward->type()) {
        case LReward::Card:
        case LReward::Equip:
        case LReward::Prop: return showItemOf(newReward);
        case LReward::Spirit: {
            auto* spirit = cast<LUserSpirit>(context);
            // The context may be the player's spirit or a bare spec row. Either way the row is
            // wrapped in a new LUserCard, so that reloadForUserCard can draw it in its spirit
            // branch.
            if (auto* row = spirit ? spirit->cardSpec() : cast<LSpiritSpec>(context)) userCard(LUserCard::create(row));
            return;
        }
        case LReward::Mount:
            if (auto* owned = cast<LUserMount>(context)) userMount(owned);
            if (auto* row = cast<LMountSpec>(context)) mountSpec(row);
            return;
        default: return showCurrency(newReward);
    }
}

void LCardViewMedium::showItemOf(LReward* itemReward) {
    engine::Object* context = itemReward->context();
    // The order matters: an equipment item is looked for first, then a card of the player, and a
    // bare spec row comes last and is wrapped in a new card. A context that fits none is logged
    // and the view stays as it was.
    if (auto* item = itemReward->equipItem()) return userEquipCard(item);
    if (auto* owned = cast<LUserCard>(context)) return userCard(owned);
    if (auto* row = cast<LSpecsBase>(context)) return userCard(LUserCard::create(row));
    mlib::logError("unknown context name %s for type %u", context ? engine::plainClassName(typeid(*context)) : "null",
                   itemReward->type());
}

void LCardViewMedium::showCurrency(LReward* currency) {
    const CurrencyLook* look = currency_look(currency->type());
    if (!look) return;
    // No setter exists for currencies, so the item has to be dropped and the view blanked here. An
    // unknown type has already returned and leaves the old drawing in place.
    forgetItem();
    startDrawing();
    showPicture(spriteCard(), look->mediumPicture, look->isDays ? DAYS_STAR : PLAIN_STAR);
    if (!isShowNum()) return;
    lblNum()->setVisible(true);
    // An amount of 500 becomes the plain text "500", while a number of days goes through the
    // localised format with its unit.
    lblNum()->setText(look->isDays ? mlib::trf("%u 天", currency->getNum()) : std::to_string(currency->getNum()));
}

engine::Object* LCardViewMedium::getRwdContextForCardScoll() const {
    if (!reward()) return nullptr;
    if (reward()->type() == LReward::Prop) return prop_row_of(*reward());
    // A mount that comes as a spec row is not caught by this cast and is returned as it is by the
    // last line.
    if (auto* owned = cast<LUserMount>(reward()->context())) return owned->mountSpec();
    return reward()->context();
}

void LCardViewMedium::reloadForm() {
    const LMainSpec* row = card ? card->mainSpec() : nullptr;
    if (!row) return layerForm()->setVisible(false);
    // Cards and equipment share one form layer, so each moves it to its own anchor node before
    // showing it; otherwise it would stay where the previous item put it.
    layerForm()->setPosition(nodeFormMain()->position());
    updateFormBySpec(row->form(), row->maxForm());
}

void LCardViewMedium::reloadEquipForm() {
    if (!equip || !equip->cardSpec()) return layerForm()->setVisible(false);
    layerForm()->setPosition(nodeFormEquip()->position());
    updateFormBySpec(equip->form(), equip->maxForm());
}

void LCardViewMedium::updateFormBySpec(unsigned form, unsigned maxForm) {
    // A maxForm of 0 means that the item has no forms, and the whole layer goes.
    layerForm()->setVisible(maxForm > 0);
    show_form_marks(spriteForms, form, maxForm, "2card/card_form");
}

void LCardViewMedium::changeBG(const std::string& image) {
    spriteBG()->setImage(image);
    // The stars come with their grade's frame, which belongs to the old background.
    spriteStars->setVisible(false);
}

void LCardViewMedium::hideAll() {
    for (Node* node : std::initializer_list<Node*>{spriteBG(), spriteCard(), spriteCardDefault(), spriteCardOther(),
                                                   spriteFragmentMask(), spriteBoxMask(), spriteStars, professionView(),
                                                   layerForm(), lblNum()})
        node->setVisible(false);
}

std::vector<mlib::MSprite*> LCardViewMedium::plainSprites() const {
    // The two remote pictures and the profession view are not in this list; setGray and
    // paintedParts deal with them separately.
    std::vector<mlib::MSprite*> sprites{spriteBG(), spriteCardDefault(), spriteFragmentMask(), spriteBoxMask(),
                                        spriteStars};
    sprites.insert(sprites.end(), spriteForms.begin(), spriteForms.end());
    return sprites;
}

std::vector<engine::Node*> LCardViewMedium::paintedParts() const {
    std::vector<Node*> parts{spriteCard(), spriteCardOther(), professionView()};
    for (auto* sprite : plainSprites()) parts.push_back(sprite);
    // A layout may set a colour before the parts are there.
    std::erase(parts, nullptr);
    return parts;
}

void LCardViewMedium::setGray(bool gray) {
    // Unlike the colour and opacity setters, this does not filter out null parts, so the layout
    // must be bound first.
    for (auto* sprite : plainSprites()) sprite->isGray(gray);
    spriteCard()->isGray(gray);
    spriteCardOther()->isGray(gray);
    professionView()->setGray(gray);
}

Color3 LCardViewMedium::color() const {
    // The background speaks for the whole view, because setColor gives each part the same colour.
    // Before it is bound, the layer's own value is returned. Opacity works the same way.
    return spriteBG() ? spriteBG()->color() : Layer::color();
}

void LCardViewMedium::setColor(Color3 color) {
    for (Node* part : paintedParts()) part->setColor(color);
}

uint8_t LCardViewMedium::opacity() const {
    return spriteBG() ? spriteBG()->opacity() : Layer::opacity();
}

void LCardViewMedium::setOpacity(uint8_t opacity) {
    for (Node* part : paintedParts()) part->setOpacity(opacity);
}

void LCardViewMedium::draw(engine::Renderer&) {
    // Both pictures are passed each time: the visible one gets fresh tilt and phase values, and
    // the hidden one loses any shader that it still has.
    shine.apply({spriteCard(), spriteCardOther()});
}
