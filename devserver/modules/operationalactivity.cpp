#include "devserver/Module.h"

namespace server {
namespace {

void listActivities(Call& call) {
    call.reply["activities"] = array();
}

const Action getByType("operationalactivity.get_operational_activities", listActivities);
const Action getZones("operationalactivity.get_open_specified_instance_zones", listActivities);
const Action getWelfare("operationalactivity.get_welfare_activities_and_user_welfare", listActivities);

const Action getAll("operationalactivity.get_all_user_activities", [](Call& call) {
    for (const char* list : {"user_activities", "activities", "activity_exchange"}) call.reply[list] = array();
});

}  // namespace
}  // namespace server
