/*
 * The answer is a constant false and depends on no state.
 */
#include "Classes/utils/Publisher.h"

bool lutils::should_use_pexa() {
    return false;
}
