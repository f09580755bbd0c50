#include "devserver/Module.h"

namespace server {
namespace {

const Action getMails("mail.get_mails", [](Call& call) {
    Value& newer = call.reply["mails"] = array();
    for (const Value& mail : call.player().state("mails"))
        if (mail["mail_id"].asInt() > call.number("max")) newer.append(mail);
});

}  // namespace
}  // namespace server
