/*
 * Turns a plan into a JSON value and back, so that `fromJson` rebuilds what `toJson` wrote. The
 * plan's own fields lie at the top level, and its romp is nested under "romp" by a pair of helpers
 * that mirror each other. The two directions share nothing but the key names and the order inside
 * small arrays, so a field added to one must be added to the other. Within a romp, names are
 * numbered by their place in `names`, and the experience is keyed by those numbers, so the order
 * of names has to survive the trip.
 */
#include "tools/drive/Plan.h"

namespace drive {
namespace {

Json::Value rompToJson(const Plan::Romp& romp) {
    Json::Value json;
    json["seed"] = romp.seed;
    json["steps"] = romp.steps;
    json["hasFaults"] = romp.hasFaults;
    json["account"] = romp.account;
    json["stepsTaken"] = romp.stepsTaken;
    // The first append turns a missing key into an array; an empty collection leaves no key at
    // all, which reads back as empty.
    for (const unsigned tab : romp.tabsReached) json["tabsReached"].append(tab);
    for (const std::string& name : romp.names) json["names"].append(name);
    for (const auto& [id, known] : romp.experience) {
        // Object keys in JSON are strings, so the id is written in decimal and parsed again on
        // reading. The entry is an array by position: wear, hasAsked, then the list of ids, as in
        // [0.5, true, [2, 7]].
        Json::Value& entry = json["experience"][std::to_string(id)];
        entry.append(known.wear);
        entry.append(known.hasAsked);
        Json::Value& ledTo = entry.append(Json::arrayValue);
        for (const unsigned each : known.ledTo) ledTo.append(each);
    }
    for (const auto& [kind, ledTo] : romp.kinds) {
        Json::Value& entry = json["kinds"][kind] = Json::arrayValue;
        for (const unsigned each : ledTo) entry.append(each);
    }
    for (const std::string& room : romp.roomsChanged) json["roomsChanged"].append(room);
    return json;
}

Plan::Romp rompFromJson(const Json::Value& json) {
    Plan::Romp romp{.seed = json["seed"].asUInt(),
                    .steps = json["steps"].asUInt(),
                    .hasFaults = json["hasFaults"].asBool(),
                    .account = json["account"].asString(),
                    .stepsTaken = json["stepsTaken"].asUInt()};
    for (const Json::Value& tab : json["tabsReached"]) romp.tabsReached.insert(tab.asUInt());
    // Replaying the names in their written order gives each its old id: from ["a", "b"], "a" gets
    // 0 and "b" gets 1, so the experience under "1" is again that of "b".
    for (const Json::Value& name : json["names"]) romp.idOf(name.asString());
    const Json::Value& experience = json["experience"];
    for (auto entry = experience.begin(); entry != experience.end(); ++entry) {
        Plan::Romp::Experience& known = romp.experience[std::stoul(entry.name())];
        known.wear = (*entry)[0].asDouble();
        known.hasAsked = (*entry)[1].asBool();
        for (const Json::Value& each : (*entry)[2]) known.ledTo.push_back(each.asUInt());
    }
    const Json::Value& kinds = json["kinds"];
    for (auto entry = kinds.begin(); entry != kinds.end(); ++entry)
        for (const Json::Value& each : *entry) romp.kinds[entry.name()].push_back(each.asUInt());
    for (const Json::Value& room : json["roomsChanged"]) romp.roomsChanged.push_back(room.asString());
    return romp;
}

}  // namespace

// A new name gets the count of names before it is added, which is its index in `names`; a known
// name keeps its id and adds nothing.
unsigned Plan::Romp::idOf(const std::string& name) {
    const auto [at, isNew] = ids.try_emplace(name, static_cast<unsigned>(names.size()));
    if (isNew) names.push_back(name);
    return at->second;
}

// Null means either that the name has no id or that its id has no experience yet. Unlike `idOf`, a
// lookup here never assigns an id.
const Plan::Romp::Experience* Plan::Romp::known(const std::string& name) const {
    const auto id = ids.find(name);
    if (id == ids.end()) return nullptr;
    const auto entry = experience.find(id->second);
    return entry == experience.end() ? nullptr : &entry->second;
}

Json::Value Plan::toJson() const {
    Json::Value json;
    json["file"] = file;
    json["journey"] = journey;
    json["folder"] = folder;
    json["script"] = script;
    json["dataFolder"] = dataFolder;
    json["keepsData"] = keepsData;
    json["accepts"] = accepts;
    json["width"] = screen.width;
    json["height"] = screen.height;
    json["romp"] = rompToJson(romp);
    json["nextLine"] = nextLine;
    json["time"] = time;
    json["serverProcess"] = serverProcess;
    json["serverAddress"] = serverAddress;
    json["serverSecret"] = serverSecret;
    json["requestsRead"] = requestsRead;
    json["mayHoldRequests"] = mayHoldRequests;
    json["isAbused"] = isAbused;
    for (const auto& pattern : allowed) json["allowed"].append(pattern);
    for (const int conversation : interruptions) json["interruptions"].append(conversation);
    return json;
}

Plan Plan::fromJson(const Json::Value& json) {
    // A key that is absent reads as null, which converts to an empty string, zero or false.
    // Designated initializers must keep the order in which the fields are declared.
    Plan plan{.file = json["file"].asString(),
              .journey = json["journey"].asString(),
              .folder = json["folder"].asString(),
              .script = json["script"].asString(),
              .dataFolder = json["dataFolder"].asString(),
              .keepsData = json["keepsData"].asBool(),
              .accepts = json["accepts"].asBool(),
              .screen = {json["width"].asFloat(), json["height"].asFloat()},
              .romp = rompFromJson(json["romp"]),
              .nextLine = json["nextLine"].asUInt(),
              .time = json["time"].asInt64(),
              .serverProcess = json["serverProcess"].asInt(),
              .serverAddress = json["serverAddress"].asString(),
              .serverSecret = json["serverSecret"].asString(),
              .requestsRead = json["requestsRead"].asUInt(),
              .mayHoldRequests = json["mayHoldRequests"].asBool(),
              .isAbused = json["isAbused"].asBool()};
    for (const auto& pattern : json["allowed"]) plan.allowed.push_back(pattern.asString());
    for (const auto& conversation : json["interruptions"]) plan.interruptions.push_back(conversation.asInt());
    return plan;
}

}  // namespace drive
