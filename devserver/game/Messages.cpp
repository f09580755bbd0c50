/*
 * Delivers texts in two ways: a mail is stored with the one player it is meant for, while ticker
 * lines go into a single document shared by all. A reader of the ticker names the last line id
 * seen and gets what came later.
 */
#include "devserver/game/Messages.h"

#include "devserver/Module.h"

namespace server {
namespace {

constexpr unsigned BROADCASTS_KEPT = 10;

}  // namespace

Value& sendMail(Player& player, Value mail, const Rewards& attachments) {
    mail["mail_id"] = store::nextId("mail");
    mail["user_id"] = player.id();
    mail["timestamp"] = now();
    // A mail without attachments has no such member at all, rather than an empty list.
    if (!attachments.empty()) mail["attachments"] = preview(attachments);
    player.push("mail");
    return player.state("mails").append(std::move(mail));
}

void broadcast(int type, const std::vector<std::string>& parameters) {
    Value& lines = store::document("broadcasts")["lines"];
    // Making room before the append keeps the list at its limit. Lines are added one at a time, so
    // the size cannot step over the number tested here.
    if (lines.size() == BROADCASTS_KEPT) {
        Value oldest;
        lines.removeIndex(0, &oldest);
    }
    Value& line = lines.append(object({{"record_id", store::nextId("broadcast")}, {"type", type}}));
    // Parameters are numbered from 1: the first becomes "param1".
    for (int index = 0; index < std::ssize(parameters); ++index) line["param" + key(index + 1)] = parameters[index];
}

// With 0 it answers every line still kept, oldest first.
Value broadcastsAfter(int recordId) {
    Value newer = array();
    for (const Value& line : store::document("broadcasts")["lines"])
        if (line["record_id"].asInt() > recordId) newer.append(line);
    return newer;
}

}  // namespace server
