#pragma once

#include "Classes/views/common/View.h"

class LUserCard;

/// The profession icon of a card, for list cells. Its one member is a child in its host's layout:
///
///     <LProfessionViewSmall name="viewProf" size="36"><Sprite name="spriteProf" size="100%"/></LProfessionViewSmall>
class LProfessionViewSmall : public InLayout<LProfessionViewSmall> {
public:
    Property<Ref<engine::Sprite>> spriteProf;

    LUserCard* card() const { return shownCard; }
    /// Null, like a card without a profession, leaves the last icon.
    void card(LUserCard* card);
    void reloadData();

    void setColor(Color3 color) override;
    void setOpacity(uint8_t opacity) override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<LUserCard> shownCard;
};

/// The same on a card, where it can turn grey: its "spriteProf" is an `MSprite`.
class LProfessionView : public InLayout<LProfessionView, LProfessionViewSmall> {
public:
    /// Shows with the next `reloadData`.
    void setGray(bool gray);
};
