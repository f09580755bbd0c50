#pragma once

#include <string>

#include "engine/base/Prelude.h"

/// The kinds of entry in the account menu, and of linked account.
enum class ThirdPartyName_t : int { Register = 0, Facebook = 1, QQ = 2, Weibo = 3, Login = 4, Hidden = 5 };

/// One entry of the account menu: a way to register, log in or bind the account to another service.
class LConnectInfo : public engine::Object {
public:
    static LConnectInfo* create() { return make<LConnectInfo>(); }
    /// The entry of a kind, for the account's bindings as they are now.
    static LConnectInfo* init(ThirdPartyName_t type);
    /// Whether the account has an e-mail address or is bound to any other service.
    static bool isAnyAccountBound();

    Property<ThirdPartyName_t> type;
    Property<bool> isShow;
    Property<bool> isConnect;  ///< already bound
    Property<std::string> iconName;
    Property<std::string> unConnectName;  ///< the label until bound
    Property<std::string> connectName;    ///< the label once bound, before `nickName`
    Property<std::string> nickName;
    Property<std::string> btnName;
};
