#pragma once

#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

namespace mlib {
class MRemoteSprite;
}

class LNotices;

/// One notice: a picture from the network, with its title, if it has one, above it.
class LNoticeCellView : public FromLayout<LNoticeCellView, "NoticeCellView.ccbi", engine::TableViewCell>,
                        public mlib::MEventDispatcher {
public:
    /// The size that the layout gives a row.
    static Size rowSize();

    Property<Ref<LNotices>> notice;

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lblTitle;
    Ref<mlib::MRemoteSprite> picSprite;
    Ref<engine::Scale9Sprite> spriteTitleBack;
    bool isFirstEnter = true;
};
