#include "Classes/views/activity/TimeLeft.h"

#include "Classes/memory/LMemory.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/ViewEvents.h"
#include "engine/text/Label.h"

namespace activity_rows {

bool showTimeLeft(engine::Label* label, long secondsLeft, const std::function<void()>& stop) {
    if (secondsLeft < 0) {
        stop();
        LMemory::SharedInstance()->dispatchEvent(events::OPERATIONAL_ACT_TIME_OVER);
        return false;
    }
    label->setText(lutils::get_full_count_down(static_cast<unsigned>(secondsLeft)));
    return true;
}

}  // namespace activity_rows
