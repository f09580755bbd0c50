/*
 * Keeps the welfare states as raw JSON and looks them up by record id.
 */
#include "Classes/module/LUserWelfare.h"

void LUserWelfare::parseJson(JsonView json) {
    state(json["state"].raw());
}

unsigned LUserWelfare::stateOf(unsigned welfareRecordId) const {
    return JsonView(state())["id" + std::to_string(welfareRecordId)].asUInt();
}
