#pragma once

#include <array>
#include <functional>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

namespace mlib {
class MEvent;
class MGrid;
}  // namespace mlib
class LPropViewSmall;
class LUserProp;

/// One row of a prop table: five prop icons. The last row of each such table is an invisible spacer.
class LPropInventoryCellView
    : public FromLayout<LPropInventoryCellView, "PropInventoryCellView.ccbi", engine::TableViewCell> {
public:
    static constexpr unsigned ICONS = 5;
    using GrayIf = std::function<bool(LUserProp*)>;
    using OnIcon = std::function<void(LPropViewSmall*)>;
    using Listener = std::function<void(mlib::MEvent*)>;

    /// Shows the props of the array in order (other objects are skipped), greys those that `grayIf` accepts, and
    /// hands `onIcon` each icon whose prop has `callbackPropId`. Forgets the listeners added before.
    void setData(
        const Array<engine::Object>& props, GrayIf grayIf = [](LUserProp*) { return false; }, int callbackPropId = -1,
        OnIcon onIcon = {});
    /// Hears the taps on the icons that show a prop and are not grey; the other one on those that are.
    void addTouchCallBack(Listener listener);
    void addGrayTouchCallBack(Listener listener);
    /// The icon there posts its tap as if it had been tapped.
    void touchViewAtIndex(unsigned index);
    /// The first icon that shows that prop, or null.
    LPropViewSmall* getPropView(unsigned propId) const;
    LPropViewSmall* iconAt(unsigned index) const { return index < ICONS ? icons[index].get() : nullptr; }

    bool isForInfobar() const { return spacer; }
    void isForInfobar(bool isSpacer);
    void viewPropInventory(engine::Node* owner) { owner_ = owner; }
    void grid(mlib::MGrid* node);

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void listen(const Listener& listener, bool onGray);

    Ref<mlib::MGrid> grid_;
    engine::Weak<engine::Node> owner_;
    bool spacer = false;
    std::array<Ref<LPropViewSmall>, ICONS> icons;
};
