#pragma once

#include "engine/base/Property.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/c++/MHttpResponse.h"

#include <atomic>

namespace mlib {

/// One HTTP or HTTPS request. Make it, fill it, attach callbacks, `send()` it: from then on the HTTP client owns it.
/// Events, callbacks and the request's destruction, and so the release of whatever the callbacks hold, all happen on
/// the main thread. The pointer is good until EVENT_DELETE, which follows the completion at once.
class MHttpRequest : public MEventDispatcher {
public:
    /// Picks the worker pool. Low-priority requests run strictly one after another.
    enum Priority { PRIORITY_LOW = 0, PRIORITY_NORMAL = 1, PRIORITY_HIGH = 2 };
    enum RequestMethod { GET = 0, POST = 1 };
    using Handler = std::function<void(MHttpRequest*)>;

    /// Success or failure, unless cancelled. The callbacks run as its last listener of priority 0.
    static constexpr const char* EVENT_FINISHED = "event_finished";
    static constexpr const char* EVENT_CANCELLED = "event_cancelled";
    static constexpr const char* EVENT_DELETE = "event_delete";

    static MHttpRequest* Request(const std::string& url);
    /// Posts EVENT_DELETE, destroys the request and nulls the pointer. For the client, or for a request never sent.
    static void Delete(MHttpRequest*& request);

    explicit MHttpRequest(const std::string& url);
    ~MHttpRequest() override;

    engine::Property<Priority> priority{PRIORITY_NORMAL};
    engine::Property<RequestMethod> method{GET};
    engine::Property<std::string> url;
    /// The longest wait in the queue, and the limit of the transfer itself; both in real seconds.
    engine::Property<long> timeoutInSeconds{30};
    engine::Property<long> networkTimeout{30};
    /// The transfer completed with status 200, 301 or 302 and the response is valid.
    engine::Property<bool> isSuccess{false};

    void addParameterValue(const std::string& name, const std::string& value);
    /// Takes texts, numbers, bools ("1" or "0") and enumerations.
    template <class T>
    void addParameter(const std::string& name, const T& value) {
        if constexpr (std::is_enum_v<T>)
            addParameterValue(name, std::to_string(static_cast<long long>(value)));
        else if constexpr (std::is_integral_v<T>)
            addParameterValue(name, std::to_string(value));
        else if constexpr (std::is_floating_point_v<T>)
            addRealParameter(name, value);
        else
            addParameterValue(name, value);
    }
    void resetParameters() { parameters_.clear(); }
    /// "&name=value" for each parameter: the query of a GET, the body of a POST.
    const std::string& parameters() const { return parameters_; }

    void setHeader(const std::string& name, const std::string& value) { requestHeaders_[name] = value; }
    const MHttpHeaders& requestHeaders() const { return requestHeaders_; }

    /// Each replaces the earlier callback; the request parameter may be left out.
    void onSuccess(Handler callback) { successCallback_ = std::move(callback); }
    void onError(Handler callback) { errorCallback_ = std::move(callback); }
    template <class F>
    requires std::is_invocable_v<F&>
    void onSuccess(F callback) {
        onSuccess(Handler([callback](MHttpRequest*) mutable { callback(); }));
    }
    template <class F>
    requires std::is_invocable_v<F&>
    void onError(F callback) {
        onError(Handler([callback](MHttpRequest*) mutable { callback(); }));
    }

    /// Queues the request and returns at once. A request is sent at most once.
    virtual void send();
    /// No completion will follow. A transfer under way is not interrupted.
    void cancel();
    bool isCancelled() const { return isCancelled_; }

    /// Null until the request has finished; from then on there always is one.
    MHttpResponse* response() const { return response_.get(); }
    template <class T>
    T* response() const {
        return dynamic_cast<T*>(response_.get());
    }

    /// The download's progress from 0 to 1 and its byte counts; the total is 0 until the server announces it.
    float prog() const { return prog_; }
    double downloadTotal() const { return downloadTotal_; }
    double downloadNow() const { return downloadNow_; }
    void prog(float fraction) { prog_ = fraction; }
    void downloadTotal(double bytes) { downloadTotal_ = bytes; }
    void downloadNow(double bytes) { downloadNow_ = bytes; }

    /// Builds the response, which the request then owns. Called once, on a worker thread.
    virtual MHttpResponse* createResponse(unsigned short status, const char* data, unsigned length,
                                          MHttpHeaders& headers);

private:
    friend class MHttpClient;

    void addRealParameter(const std::string& name, double value);
    void complete();

    std::string parameters_;
    MHttpHeaders requestHeaders_;
    Handler successCallback_;
    Handler errorCallback_;
    std::unique_ptr<MHttpResponse> response_;
    std::atomic<bool> isCancelled_ = false;
    std::atomic<float> prog_ = 0;
    std::atomic<double> downloadTotal_ = 0;
    std::atomic<double> downloadNow_ = 0;
    bool isDeleted_ = false;
    long long sendTime_ = 0;
};

}  // namespace mlib
