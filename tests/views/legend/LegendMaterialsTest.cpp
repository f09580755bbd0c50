/*
 * Checks how the material list and a material place of the legend views judge a card: whether it
 * can be given up, and what they show if not. Rows and places are given one card after another, so
 * state left over from the card before would show up.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/views/legend/LLegendMaterialsView.h"
#include "Classes/views/legend/LLegendView.h"
#include "engine/text/Label.h"
#include "tests/views/cardlist/CardListTest.h"

namespace {

class LegendMaterialsTest : public CardListTest {
protected:
    static engine::Label* infoOf(engine::Node* row) { return cast<engine::Label>(row->findByName("lblInfo")); }
};

/// A row that showed a refusal and is reused for a usable copy shows the layout's words again, in green.
TEST_F(LegendMaterialsTest, AReusedRowForgetsTheRefusalOfTheCopyBefore) {
    auto* row = add(LLegendMaterialSelectCellView::createWithCCB(LIST_SIZE));
    // Read before any card is set, so this is the layout's own text, which a usable card must
    // bring back.
    const std::string usable = infoOf(row)->text();
    LUserCard* locked = own(FOX, 30);
    locked->locked(true);
    row->card(locked);
    EXPECT_TRUE(row->isLocked());
    EXPECT_FALSE(row->isSelectable());
    EXPECT_NE(infoOf(row)->text(), usable);

    row->card(own(WOLF, 30));
    EXPECT_FALSE(row->isLocked());
    EXPECT_TRUE(row->isSelectable());
    EXPECT_EQ(infoOf(row)->text(), usable);
    EXPECT_EQ(infoOf(row)->fillColor(), (engine::Color3{100, 255, 118}));
}

TEST_F(LegendMaterialsTest, AMaterialPlaceTellsWhyItsCopyCannotBeGivenUp) {
    auto* place = load<LLegendCardMaterialView>(R"(<LLegendCardMaterialView size="110,110">
  <LCardViewSmall name="viewCardSmall"/>
  <Label name="lblMaterial" font="20"/>
  <Sprite name="spriteInBand" image="misc_legend_in_band.png"/>
  <Sprite name="spriteLock" image="icon_lock.png"/>
</LLegendCardMaterialView>)");
    EXPECT_TRUE(place->isValid());  // a place without a material
    auto* missing = LUserCard::create(LMainSpec::getCardById(FOX));
    // The second argument is the level the card must have reached: the fox of level 5 fails for 10
    // and passes for 5. A card the player does not own fails even for level 1.
    place->setData(LReward::create(missing), 1);
    EXPECT_FALSE(place->isValid());
    EXPECT_TRUE(place->lblMaterial()->isVisible());

    LUserCard* young = own(FOX, 5);
    place->setData(LReward::create(young), 10);
    EXPECT_FALSE(place->isValid());
    place->setData(LReward::create(young), 5);
    EXPECT_TRUE(place->isValid());
    young->locked(true);
    // The lock was set after setData(), so the place has to be loaded again to notice it.
    place->reloadData();
    EXPECT_FALSE(place->isValid());
    EXPECT_TRUE(place->spriteLock()->isVisible());
}

}  // namespace
