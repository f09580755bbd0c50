#pragma once

#include <string>

#include "engine/base/Prelude.h"

// Logins through other services' accounts. This edition ships without their providers, so starting one does nothing.

/// Posted on the client state by the Facebook provider, once it has stored the account's id and name there.
inline constexpr const char* EVENT_FACEBOOK = "event_facebook";

/// Hears how a QQ login ended.
class QQDelegate {
public:
    virtual ~QQDelegate() = default;
    virtual void onLoginFailed() {}
    virtual void onLoginSuccessed(const std::string& /*name*/, const std::string& /*id*/) {}
};

/// One QQ login, which reports to its delegate for as long as it is kept.
class QQImpl : public engine::Object {
public:
    static QQImpl* create() { return make<QQImpl>(); }

    void init(QQDelegate* /*delegate*/) {}
    void setId(const std::string& id) { id_ = id; }
    const std::string& getId() const { return id_; }

private:
    std::string id_;
};

inline void createFacebookImpl() {}
inline void createSinaProxy() {}
