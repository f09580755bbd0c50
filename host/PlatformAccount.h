#pragma once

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

    /// Makes it the device's account.
    void store() const;
};

}  // namespace host
