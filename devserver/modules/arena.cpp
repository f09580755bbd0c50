#include "devserver/Module.h"

namespace server {
namespace {

const Action getDefenceRecords("battle.get_defence_records", [](Call& call) {
    call.reply = object({{"records", array()}, {"opponents", array()}});
});

}  // namespace
}  // namespace server
