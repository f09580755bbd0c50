#pragma once

#include <json/value.h>
#include <functional>
#include <string>

namespace host {

/// The device's identity at the publisher's account service. It is kept, sealed, in the app's storage.
struct PlatformAccount {
    std::string uid;
    std::string token;

    /// The stored account; a device without one gets a new one.
    static PlatformAccount ofDevice();
    /// A random account that nobody has used.
    static PlatformAccount generate();
    /// Whether the device has an account already.
    static bool isStored();

    /// Makes a control call of the local server; see LocalServer::control.
    using Control = std::function<Json::Value(const std::string& name, const Json::Value& body)>;
    /// Makes a new copy of that ready account of the local server ("fresh", "novice", "veteran") the device's
    /// account, so that the game starts as that player. Throws ServerError when the server has no such account.
    static PlatformAccount adoptReadyAccount(const std::string& name, const Control& control);

    /// Makes it the device's account.
    void store() const;
};

}  // namespace host
