/*
 * Stands in for both trackers by writing their events to the engine's log. The calls keep no state
 * and depend on no order, so an event may be reported before init.
 */
#include "Classes/android/AdxTracker.h"
#include "Classes/android/ReyunTracker.h"
#include "engine/base/Log.h"

ReyunTracker* ReyunTracker::sharedInstance() {
    // Created on first use and never deleted, so it can still be called while other static objects
    // are destroyed at exit.
    static auto* tracker = new ReyunTracker;
    return tracker;
}

// The app key is the service's own: it is not written down.
void ReyunTracker::init(const std::string& /*appKey*/) {
    engine::log::info("tracked start");
}

void ReyunTracker::setRegister(const std::string& account) {
    engine::log::info("tracked register %s", account.c_str());
}

void ReyunTracker::setLogin(int level, const std::string& server) {
    engine::log::info("tracked login level %d server %s", level, server.c_str());
}

void ReyunTracker::setPayment(const std::string& order, const std::string& payment, float amount, float virtualAmount,
                              const std::string& currency, int count, float price) {
    // The format %g keeps six significant digits and drops trailing zeros: 4.99 stays "4.99", 30
    // is written "30", and 1234567 becomes "1.23457e+06".
    engine::log::info("tracked payment %s %s %g %g %s %d %g", order.c_str(), payment.c_str(), amount, virtualAmount,
                      currency.c_str(), count, price);
}

void ReyunTracker::setFreePayment(float amount, int level) {
    engine::log::info("tracked free cash %g level %d", amount, level);
}

void ReyunTracker::setEconomy(const std::string& item, int count, float price, int level) {
    engine::log::info("tracked economy %s x%d for %g level %d", item.c_str(), count, price, level);
}

void ReyunTracker::setEvent(const std::string& name) {
    engine::log::info("tracked %s", name.c_str());
}

void AdxTracker::trackLaunch() {
    engine::log::info("tracked launch");
}

void AdxTracker::trackRevenue(float amount, const std::string& currency) {
    engine::log::info("tracked revenue %g %s", amount, currency.c_str());
}
