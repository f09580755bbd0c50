/*
 * Writes the hero fights left and the daily limit into a label, then stretches the plate to the
 * label's new width, so the text has to be set first.
 */
#include "Classes/views/stages/HeroFightsPlate.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/specs/LConfig.h"
#include "mlib/c++/MLocalizationManager.h"

void HeroFightsPlate::bind(engine::Bindings& layout) {
    layout.member("lblLeftTimes", lblLeftTimes);
    layout.member("spriteRemainTimesBg", spriteRemainTimesBg);
}

void HeroFightsPlate::refresh() {
    constexpr float PLATE_MARGINS = 20;
    const LUserDailyInfo* today = LMemory::SharedInstance()->dailyInfo();
    const unsigned limit = LConfig::sharedInstance()->stageHeroLimit();
    // Capping the count keeps the unsigned subtraction from wrapping: with a limit of 3 and a
    // count of 5, 3 - 3 leaves 0. Without daily info the whole limit is left.
    const unsigned left = limit - std::min(limit, today ? today->heroStageCount() : 0);
    lblLeftTimes->setText(mlib::tr("今日剩余次数：") + engine::format("%u/%u", left, limit));
    spriteRemainTimesBg->setPreferredSize({lblLeftTimes->width() + PLATE_MARGINS, spriteRemainTimesBg->height()});
}
