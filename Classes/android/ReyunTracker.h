#pragma once

#include <string>

/// The install and event tracker. This build ships without its service, so what it is told goes to the log
/// ("tracked …") and nowhere else.
class ReyunTracker {
public:
    static ReyunTracker* sharedInstance();

    void init(const std::string& appKey);
    void setRegister(const std::string& account);
    void setLogin(int level, const std::string& server);
    void setPayment(const std::string& order, const std::string& payment, float amount, float virtualAmount,
                    const std::string& currency, int count, float price);
    /// Cash that the player received without paying.
    void setFreePayment(float amount, int level);
    /// Something bought with cash.
    void setEconomy(const std::string& item, int count, float price, int level);
    /// A milestone of the guide.
    void setEvent(const std::string& name);

    std::string getAccount() const { return ""; }
    std::string getAccountType() const { return ""; }
    std::string getChannelId() const { return "unknown"; }
};
