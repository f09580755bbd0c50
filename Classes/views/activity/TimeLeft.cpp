/*
 * Reckons the time left against the server's clock, shows it, and announces the end of an activity
 * through LMemory.
 */
#include "Classes/views/activity/TimeLeft.h"

#include "Classes/memory/LMemory.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/ViewEvents.h"
#include "engine/text/Label.h"

namespace activity_rows {

bool showTimeLeft(engine::Label* label, long secondsLeft, const std::function<void()>& stop) {
    // Zero seconds are still shown; only a negative rest ends the count.
    if (secondsLeft < 0) {
        stop();
        LMemory::SharedInstance()->dispatchEvent(events::OPERATIONAL_ACT_TIME_OVER);
        return false;
    }
    label->setText(lutils::get_full_count_down(static_cast<unsigned>(secondsLeft)));
    return true;
}

long secondsTo(unsigned end) {
    // Widened before subtracting, as callers test for results below zero.
    return static_cast<long>(end) - LMemory::SharedInstance()->serverTime();
}

long secondsToEndWhile(unsigned end, unsigned otherEnd) {
    // At 310, ends of 500 and 300 give -1.
    return secondsTo(otherEnd) < 0 ? -1 : secondsTo(end);
}

void markSeen(Property<unsigned> LMemory::*lastEnter) {
    LMemory& memory = *LMemory::SharedInstance();
    (memory.*lastEnter)(static_cast<unsigned>(memory.serverTime()));
    memory.save();
}

}  // namespace activity_rows
