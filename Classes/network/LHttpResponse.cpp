#include "Classes/network/LHttpResponse.h"

#include "engine/files/Inflate.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/android/mlib_thread.h"
#include "mlib/c++/mlib_utils.h"

#include <json/value.h>

namespace {

/// A reply shorter than this has a tree that is quick to free.
constexpr std::size_t LARGE_REPLY_BYTES = 8 << 10;

bool isReplyStatus(unsigned short status) {
    return status == 200 || status == 301 || status == 302;
}

/// Codes are kept in 16 bits, but no failure may turn into success on the way.
unsigned short narrowCode(Json::UInt64 code) {
    const auto narrowed = static_cast<unsigned short>(code);
    return code != 0 && narrowed == 0 ? 0xffff : narrowed;
}

}  // namespace

LHttpResponse::LHttpResponse(unsigned short status, const char* data, unsigned length, mlib::MHttpHeaders& headers)
    : MHttpResponse(status, data, length, headers), json_(std::make_unique<Json::Value>()) {
    mlib::runInMainThread([this] { returnCode_ = decode(); });
}

LHttpResponse::~LHttpResponse() {
    // Taking a reply of many players apart took a good part of a frame.
    if (responseData().size() >= LARGE_REPLY_BYTES) mlib::discard_json(std::move(json_));
}

unsigned short LHttpResponse::decode() {
    if (!isReplyStatus(statusCode())) return RC_NETWORK_ERROR;

    if (header("M-Message-Compressed") == "1") {
        std::string text = engine::inflate(mlib::base64_decode(responseData()));
        if (text.empty()) return RC_INFLATE_FAILED;
        responseData() = std::move(text);
    }

    Json::Value envelope;
    if (!mlib::parse_json(responseData(), envelope)) return RC_INVALID_JSON;
    const Json::Value& code = JsonView(envelope)["rc"].raw();
    if (!code.isUInt64()) {
        mlib::logError("response is not a valid json");
        return RC_INVALID_JSON;
    }
    const unsigned short narrowed = narrowCode(code.asUInt64());
    *json_ = std::move(envelope);
    isParsed_ = true;
    return narrowed;
}
