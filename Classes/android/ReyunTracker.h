#pragma once

#include <string>

/// The install and event tracker. This build ships without its service, so the reports go nowhere.
class ReyunTracker {
public:
    static ReyunTracker* sharedInstance() {
        static ReyunTracker tracker;
        return &tracker;
    }

    void init(const std::string& /*appKey*/) {}
    void setRegister(const std::string& /*account*/) {}
    void setLogin(int /*level*/, const std::string& /*server*/) {}
    void setPayment(const std::string&, const std::string&, float, float, const std::string&, int, float) {}
    /// Cash that the player received without paying.
    void setFreePayment(float /*amount*/, int /*level*/) {}
    /// Something bought with cash.
    void setEconomy(const std::string& /*item*/, int /*count*/, float /*price*/, int /*level*/) {}
    /// A milestone of the guide.
    void setEvent(const std::string& /*name*/) {}

    std::string getAccount() const { return ""; }
    std::string getAccountType() const { return ""; }
    std::string getChannelId() const { return "unknown"; }
};
