#pragma once

#include <functional>
#include <string>

#include "Classes/views/common/View.h"

class LGemBatchFuseView;
class LPropViewSmall;
class LUserProp;

/// What the panels beside the gem bag and the gem tab share: the gem's icon, name and description, its fuse button
/// or the grey one that explains why not, and the batch fusion that the button opens.
class GemPanel {
public:
    /// `fuseName` is the member name of the green fuse button.
    void bind(engine::Bindings& layout, const char* fuseName);
    /// The icon opens the prop's detail.
    void load();
    /// Draws the gem. One at the top level, or one that the tables cannot fuse, shows neither fuse button.
    void draw(LUserProp* stack);
    /// Places the separator and the description under the name, and both fuse buttons left of `rightButton`.
    void adjust(engine::Node* rightButton);
    /// Opens the batch fusion; `done` hears the number of gems made, after the congratulation.
    void openBatchFuse(LUserProp* stack, engine::Object* owner, std::function<void()> done);

    const std::string& nextGemName() const { return nextName; }
    unsigned fusedCount() const { return fused; }
    LGemBatchFuseView* batchFuseView() const { return batchFuse; }
    LPropViewSmall* icon() const { return viewProp; }
    engine::Button* fuseButton() const { return btnFuse; }
    engine::Button* fuseDisabled() const { return btnFuseDisable; }

private:
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDesc;
    Ref<LPropViewSmall> viewProp;
    Ref<engine::Button> btnFuse;
    Ref<engine::Button> btnFuseDisable;
    Ref<engine::Scale9Sprite> spSeperatorDesc;
    Ref<LGemBatchFuseView> batchFuse;
    std::string nextName;
    unsigned fused = 0;
};
