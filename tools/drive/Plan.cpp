#include "tools/drive/Plan.h"

namespace drive {

Json::Value Plan::toJson() const {
    Json::Value json;
    json["file"] = file;
    json["journey"] = journey;
    json["folder"] = folder;
    json["script"] = script;
    json["dataFolder"] = dataFolder;
    json["keepsData"] = keepsData;
    json["width"] = screen.width;
    json["height"] = screen.height;
    json["nextLine"] = nextLine;
    json["time"] = time;
    json["serverProcess"] = serverProcess;
    json["serverAddress"] = serverAddress;
    json["requestsRead"] = requestsRead;
    for (const auto& pattern : allowed) json["allowed"].append(pattern);
    return json;
}

Plan Plan::fromJson(const Json::Value& json) {
    Plan plan{.file = json["file"].asString(),
              .journey = json["journey"].asString(),
              .folder = json["folder"].asString(),
              .script = json["script"].asString(),
              .dataFolder = json["dataFolder"].asString(),
              .keepsData = json["keepsData"].asBool(),
              .screen = {json["width"].asFloat(), json["height"].asFloat()},
              .nextLine = json["nextLine"].asUInt(),
              .time = json["time"].asInt64(),
              .serverProcess = json["serverProcess"].asInt(),
              .serverAddress = json["serverAddress"].asString(),
              .requestsRead = json["requestsRead"].asUInt()};
    for (const auto& pattern : json["allowed"]) plan.allowed.push_back(pattern.asString());
    return plan;
}

}  // namespace drive
