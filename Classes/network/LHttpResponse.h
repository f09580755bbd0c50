#pragma once

#include "engine/base/Prelude.h"
#include "mlib/c++/Json.h"
#include "mlib/c++/MHttpResponse.h"

#include <memory>

/// The return codes that the client tells apart.
enum ReturnCode : unsigned short {
    RC_OK = 0,
    RC_NO_SUCH_ACCOUNT = 10001,
    RC_WRONG_PASSWORD = 10003,
    RC_QQ_ALREADY_BOUND = 10010,
    RC_FACEBOOK_ALREADY_BOUND = 10012,
    RC_PASSWORD_CHANGED = 10017,
    RC_NOT_ENOUGH_COIN = 20101,
    RC_NOT_ENOUGH_CASH = 20102,
    RC_ALREADY_CLAIMED_TODAY = 20202,
    RC_DAILY_CASH_OVER = 20203,
    RC_GEM_AT_MAX_LEVEL = 20802,
    RC_ENERGY_GIFT_LIMIT = 21105,
    RC_FRIEND_LIMIT = 21106,
    RC_THEIR_FRIEND_LIMIT = 21107,
    RC_ALREADY_FRIENDS = 21108,
    RC_APPLICATION_EXPIRED = 21501,
    RC_GUILD_ACTION_DENIED = 21503,
    RC_NOT_IN_GUILD = 21505,
    RC_GUILD_NAME_TAKEN = 21507,
    RC_GUILD_LEVEL_TOO_LOW = 21508,
    RC_NAME_NEEDED_TO_FOUND = 21509,
    RC_NAME_NEEDED_TO_JOIN = 21543,
    RC_STAGE_HAS_FIGHTS_LEFT = 23703,
    RC_TOKEN_EXPIRED = 50005,
    RC_SAVED_STATE_INVALID = 50010,
    RC_TABLES_CHANGED = 50011,
    RC_RECEIPT_REJECTED = 50012,
    RC_LOGGED_IN_ELSEWHERE = 50013,
    RC_SERVER_MESSAGE = 50014,
    RC_UPDATE_REQUIRED = 50015,
    // The client's own.
    RC_INVALID_JSON = 60001,
    RC_INFLATE_FAILED = 60002,
    RC_NETWORK_ERROR = 60003,
};

/// The game server's decoded reply, and what the request's handler left in it for the caller.
class LHttpResponse : public mlib::MHttpResponse {
public:
    LHttpResponse(unsigned short status, const char* data, unsigned length, mlib::MHttpHeaders& headers);
    ~LHttpResponse() override;

    bool isValid() override { return returnCode_ == RC_OK; }
    const unsigned short& returnCode() const { return returnCode_; }
    /// Whether the code is the server's; else there is no JSON value to read.
    bool isParsed() const { return isParsed_; }

    const Json::Value& jsonValue() const { return *json_; }
    JsonView json() const { return *json_; }
    JsonView operator[](std::string_view key) const { return json()[key]; }

    /// The handler's result. Keep it in a Ref to use it after the callback.
    engine::Object* context() const { return context_.get(); }
    /// Both are checked, and null on a mismatch.
    template <class T>
    T* context() const {
        return dynamic_cast<T*>(context());
    }
    template <class T>
    Array<T> contextArray() const {
        return Array<T>::from(context());
    }
    void context(engine::Object* result) { context_ = result; }
    template <class T>
    void context(const Array<T>& results) {
        context(results.object());
    }

private:
    unsigned short decode();

    unsigned short returnCode_ = RC_NETWORK_ERROR;
    bool isParsed_ = false;
    std::unique_ptr<Json::Value> json_;
    Ref<engine::Object> context_;
};
