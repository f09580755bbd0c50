/*
 * Copies the host player's profile into the header over a map. The layout has to be bound first;
 * after that each refresh reads everything anew, so it can be repeated on a timer.
 */
#include "Classes/views/campaign/PlayerHeader.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/Labels.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/BitmapLabel.h"

namespace {

const LUser* player() {
    return LMemory::SharedInstance()->hostProfile();
}

float percentOf(double part, double whole) {
    // 30 of 120 gives 25. A whole of 0, as refresh passes for a missing level row, gives a full
    // bar instead of a division by zero.
    return whole > 0 ? static_cast<float>(part * 100 / whole) : 100;
}

}  // namespace

void PlayerHeader::bind(engine::Bindings& layout) {
    energy.bind(layout);
    layout.member("lblName", lblName);
    layout.member("lblLv", lblLv);
    layout.member("progExp", progExp);
}

void PlayerHeader::refresh() {
    // Without a profile the header keeps what it last showed.
    if (!player()) return;
    const LLevelConfigSpec* level = player()->levelSpec();
    lblName->setText(player()->nickname());
    lblLv->setText(std::to_string(player()->level()));
    progExp->setPercentage(percentOf(player()->exp(), level ? level->expGap() : 0));
    energy.refresh();
}

void PlayerHeader::colorName() {
    if (player()) lutils::set_legend_name_color(lblName, "", player()->isLegend());
}
