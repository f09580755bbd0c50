/*
 * Copies the state of a fairyland run from the server's JSON.
 */
#include "Classes/module/LUserFairyland.h"

void LUserFairyland::parseJson(JsonView json) {
    floor(json["floor"].asUInt());
    legion(json["legion"].asUInt());
    result(json["result"].asUInt());
    status(json["status"].asUInt());
}
