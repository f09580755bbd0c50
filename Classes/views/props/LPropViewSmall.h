#pragma once

#include "Classes/views/common/View.h"
#include "mlib/ccext/MControl.h"

namespace mlib {
class MRemoteSprite;
}
class LControlButton;
class LUserProp;

/// The square icon, 100 by 100, of one prop stack: the picture in its star's frame, the amount, and the mask of a
/// fragment or a box. A tap posts EVENT_TAPPED on the icon; it opens nothing itself:
///
///     icon->data(stack);
///     icon->addEventListener(LPropViewSmall::EVENT_TAPPED, this, &Owner::showDetail);
class LPropViewSmall : public FromLayout<LPropViewSmall, "PropViewSmall.ccbi", mlib::MControl> {
public:
    static constexpr const char* EVENT_TAPPED = "event_propviewsmall_tapped";

    Property<Ref<mlib::MRemoteSprite>> cardSprite;
    Property<Ref<engine::Sprite>> spriteFrame;
    Property<Ref<LControlButton>> btn;
    Property<Ref<engine::Label>> lblNum;
    Property<Ref<engine::Sprite>> spriteFragmentMask;
    Property<Ref<engine::Sprite>> spriteBoxMask;

    LUserProp* data() const { return prop; }
    /// Draws the stack, also when it is the one shown; null empties the icon.
    void data(LUserProp* stack);
    void reloadData();
    /// Only the picture turns grey, and it stays so through later drawings.
    void setGray(bool gray);
    bool isGray() const;
    void onTapped();

    /// The icon lets a tap through to the row or list under it.
    bool swallowsTouches() const override { return false; }
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showPicture(const std::string& picture, unsigned masks);

    Ref<LUserProp> prop;
};
