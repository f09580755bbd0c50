/*
 * Shows the host profile's energy as a bar, an amount and a count-down. bind() must have supplied
 * the three nodes before the other methods run, as they use them unchecked. refresh() sets all
 * three and ends in refreshCountDown(), which can also run alone when only the time has moved on.
 */
#include "Classes/views/home/EnergyGauge.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/utils/TimeFormat.h"
#include "engine/layout/Bindings.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"

void EnergyGauge::bind(engine::Bindings& layout) {
    layout.member("progStamina", progStamina);
    layout.member("lblStamina", lblStamina);
    layout.member("lblStaminaCd", lblStaminaCd);
}

void EnergyGauge::dress(const std::string& image) {
    progStamina->setImage(image);
}

void EnergyGauge::refresh() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    if (!player) return;
    const unsigned energy = player->realEnergy();
    const unsigned limit = player->getUserEnergyLimit();
    // Energy 30 of 120 gives 25 percent; a limit of 0 gives an empty bar instead of a division by
    // zero.
    progStamina->setPercentage(limit > 0 ? static_cast<float>(energy * 100.0 / limit) : 0);
    lblStamina->setText(engine::format("%u/%u", energy, limit));
    refreshCountDown();
}

void EnergyGauge::refreshCountDown() {
    if (const LUser* player = LMemory::SharedInstance()->hostProfile())
        lblStaminaCd->setText(lutils::format_count_down(std::max(player->energyCD(), 0)));
}
