/*
 * Switches a stage cell between a boss's card and a framed image. bind() must have run before
 * show(), which can be called again for another stage.
 */
#include "Classes/views/stages/StagePicture.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/render/Sprite.h"
#include "mlib/ccext/MRemoteSprite.h"

void StagePicture::bind(engine::Bindings& layout) {
    layout.member("spriteIcon", spriteIcon);
    layout.member("spriteWhiteBG", spriteWhiteBG);
    layout.member("cardStageIcon", cardStageIcon);
}

void StagePicture::show(const LStageConfigSpec& stage) {
    // All three visibilities are set on each call, so nothing stays from the stage shown before.
    const bool isBoss = stage.is_boss() == 1;
    spriteWhiteBG->setVisible(!isBoss);
    spriteIcon->setVisible(!isBoss);
    cardStageIcon()->setVisible(isBoss);
    if (!isBoss) return spriteIcon->setSrc("images/" + stage.image());
    LSpecsBase* boss = stage.getBossCardSpec();
    // Without a boss spec the card gets null data.
    cardStageIcon()->data(boss ? LReward::create(LUserCard::create(boss)) : nullptr);
}
