#pragma once

#include "mlib/c++/MTask.h"

#include <vector>

struct MIAPTransaction;

namespace mlib {

/// The platform's native store. Android has none: purchases go through the activity's billing bridge.
class MIAPShop : public MEventDispatcher {
public:
    static MIAPShop* sharedInstance() {
        static auto* instance = new MIAPShop;
        return instance;
    }
};

/// One purchase in the native store, and so inert on Android.
class MIAPTask : public MTask {
public:
    /// Null where there is no native store.
    static MIAPTask* createWithProductId(const std::string& /*productId*/) { return nullptr; }
    /// Purchases that the store finished while the app was away. A template because the game defines the record.
    template <class Transaction = MIAPTransaction>
    static std::vector<Transaction> getFinishedTransactions() {
        return {};
    }

    virtual void buy() {}
};

}  // namespace mlib
