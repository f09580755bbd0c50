#pragma once

#include <array>
#include <vector>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserSpirit;

/// The nine kinds that a capped five-star spirit may devour, once each: the devoured ones in colour, the others grey
/// under their colour layer.
class LSpiritThumbnailView : public FromLayout<LSpiritThumbnailView, "SpiritThumbnailView.ccbi">,
                             public mlib::MEventDispatcher {
public:
    /// The kinds, slot by slot.
    static const std::vector<unsigned> SPIRIT_IDS;

    /// Draws it; null leaves the icons as they are.
    void uSpirit(LUserSpirit* spirit);
    LUserSpirit* uSpirit() const { return spirit_.get(); }
    void reloadData();
    void setContent(const std::string& text);
    engine::Label* lblContent() const { return lblContent_.get(); }

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lblContent_;
    std::array<Ref<LCardViewSmall>, 9> icons;
    std::array<Ref<engine::Sprite>, 9> colours;
    Ref<LUserSpirit> spirit_;
};
