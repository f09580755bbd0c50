/*
 * Compares the MD5 of the announcements in memory with the stored hash, so a change of wording or
 * of order counts as news.
 */
#include "Classes/utils/EventNotices.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LEvents.h"
#include "mlib/c++/mlib_utils.h"

namespace lutils {

std::string split_join_events(const Array<LEvents>& events) {
    std::string text;
    for (auto* event : events) text += event->title() + event->content();
    return text;
}

bool is_cont_update() {
    auto* memory = LMemory::SharedInstance();
    return mlib::md5_string(split_join_events(memory->events())) != memory->lastEventsHash();
}

}  // namespace lutils
