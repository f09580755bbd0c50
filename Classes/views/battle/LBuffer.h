#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Label;
}
namespace mlib {
class MRemoteSprite;
}

/// The icon of one buff on a battle unit, with the rounds that it still lasts.
class LBuffer : public InLayout<LBuffer> {
public:
    Property<Ref<mlib::MRemoteSprite>> spriteIcon;
    Property<Ref<engine::Label>> lblLastRound;
    Property<unsigned> buffType;
    Property<unsigned> lastingRound;
    Property<bool> inUse;

    void setBuffInfo(unsigned type, unsigned rounds);
    void setLastingRound(unsigned rounds);
    void clear();
    void setOpacity(uint8_t opacity) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};
