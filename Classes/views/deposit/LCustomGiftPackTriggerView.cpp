/*
 * Shows the offer popup for a triggered gift pack and hands over to the pack's own screen.
 * Entering the view runs reloadData, which picks one of two texts from the trigger's outcome and
 * then calls adjust to rebuild the frame around that text. The pack is read from the shared memory
 * object at each reload, so the view keeps no copy of it.
 */
#include "Classes/views/deposit/LCustomGiftPackTriggerView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/specs/LCustomGiftPackTriggerSpec.h"
#include "Classes/utils/Store.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LCustomGiftPackTriggerView> LCustomGiftPackTriggerViewLoader;

namespace {

constexpr float NAME_TOP = 10;
constexpr float NAME_GAP = 22;
constexpr float DESC_GAP = 5;
constexpr float SIDE = 20;
constexpr float BUTTON_BOTTOM = 2;
constexpr float BG_OVERHANG = 9;

void place(engine::Node* node, Point anchor, Point position) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

}  // namespace

void LCustomGiftPackTriggerView::bind(engine::Bindings& layout) {
    layout.member("layerContent", layerContent);
    layout.member("spriteBG", spriteBG);
    layout.member("spriteVavud", spriteVavud);
    layout.member("layerName", layerName);
    layout.member("layerDesc", layerDesc);
    layout.member("lblDesc", lblDesc);
    layout.member("btnOpen", btnOpen);
    layout.tap("onOpenTapped", this, &LCustomGiftPackTriggerView::onOpenTapped);
}

void LCustomGiftPackTriggerView::onEnter() {
    FromLayout::onEnter();
    reloadData();
}

void LCustomGiftPackTriggerView::reloadData() {
    const LUserCustomGiftPack* pack = LMemory::SharedInstance()->userCustomGiftPack();
    // Without a pack the view keeps the text and sizes it was loaded with.
    if (!pack) return;
    // A trigger that the table does not know is taken for a success: the offer still stands.
    const LCustomGiftPackTriggerSpec* trigger = LCustomGiftPackTriggerSpec::getSpecByID(pack->trigger_id());
    const bool success = !trigger || trigger->success() != 0;
    lblDesc()->setText(
        success ? mlib::tr("干得漂亮！只有最珍贵的宝物才能配上您强大的实力，我手头上正好有些存货，要来看看吗？")
                : mlib::tr("通往胜利的道路总是布满荆棘，请别灰心，我有些紧俏货能让你变得更强，有兴趣吗？"));
    // Has to follow setText, because adjust measures the description as it now stands.
    adjust();
}

void LCustomGiftPackTriggerView::adjust() {
    const float width = layerContent()->width();
    const float nameHeight = layerName()->height();
    const Size desc = lblDesc()->contentSize();
    const float buttonHeight = btnOpen()->height();

    layerDesc()->setContentSize(desc);
    // NAME_GAP covers the small distances set below: of its 22 units, 10 lie above the name, 5
    // between name and description and 2 under the button, which leaves 5 between description and
    // button.
    const float frame = nameHeight + NAME_GAP + desc.height + buttonHeight;
    layerContent()->setContentSize({width, frame});
    place(layerContent(), {0.5f, 0.5f}, {this->width() / 2, this->height() / 2});
    spriteBG()->setPreferredSize({width + 2 * BG_OVERHANG, frame + 2 * BG_OVERHANG});
    place(spriteBG(), {0.5f, 0.5f}, {width / 2, frame / 2});
    spriteVavud()->setPosition(0, 0);
    place(layerName(), {0.5f, 1}, {width / 2, frame - NAME_TOP});
    // Hangs from the name's position, so the name must be placed first. The right edge is
    // anchored, which keeps the margin of 20 whatever the width of the text.
    place(layerDesc(), {1, 1}, {width - SIDE, layerName()->positionY() - nameHeight - DESC_GAP});
    place(lblDesc(), {0, 1}, {0, desc.height});
    place(btnOpen(), {1, 0}, {width - SIDE, BUTTON_BOTTOM});
}

void LCustomGiftPackTriggerView::onOpenTapped() {
    // The popup goes first, so that the pack's screen does not open on top of it.
    mlib::MScreenManager::closePopup(this);
    lutils::open_custom_gift_pack_view();
}
