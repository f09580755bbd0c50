#include "mlib/c++/MHttpTransfer.h"

#include "mlib/c++/MHttpRequest.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"

#include <curl/curl.h>
#include <new>

namespace mlib {
namespace {

constexpr const char* ALLOWED_PROTOCOLS = "http,https";
constexpr long STALLED_BYTES_PER_SECOND = 1;
constexpr long STALLED_SECONDS = 10;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct ProgressTarget {
    MHttpRequest& request;
    const std::atomic<bool>& abort;
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* body) {
    try {
        static_cast<MBuffer*>(body)->appendData(data, static_cast<unsigned>(size * count));
        return size * count;
    } catch (const std::bad_alloc&) {
        return 0;  // Fails the transfer; an exception must not cross libcurl.
    }
}

/// The first value of a name wins, also along a chain of redirects.
std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* headers) {
    const std::string line(data, size * count);
    if (const std::size_t colon = line.find(':'); colon != line.npos)
        static_cast<MHttpHeaders*>(headers)->emplace(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    return line.size();
}

int reportProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& [request, abort] = *static_cast<ProgressTarget*>(context);
    request.downloadNow(static_cast<double>(received));
    request.downloadTotal(static_cast<double>(total));
    request.prog(total > 0 ? static_cast<float>(request.downloadNow() / request.downloadTotal()) : 0);
    return abort ? 1 : 0;
}

std::string addressOf(const MHttpRequest& request) {
    const std::string& url = request.url();
    if (request.method() == MHttpRequest::POST) return url;
    return url + (url.find('?') == url.npos ? "?" : "") + request.parameters();
}

HeaderList headerListOf(const MHttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.requestHeaders())
        list = curl_slist_append(list, (name + ": " + value).c_str());
    return {list, curl_slist_free_all};
}

void setRequestOptions(CURL* curl, const MHttpRequest& request, curl_slist* headers) {
    curl_easy_setopt(curl, CURLOPT_URL, addressOf(request).c_str());
    if (request.method() == MHttpRequest::POST) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // Also when empty: without a body libcurl would read one from standard input.
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.parameters().c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.networkTimeout());
}

void setConnectionOptions(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    // HTTP/2 would lower-case the reply's header names, which callers compare exactly.
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(curl, CURLOPT_PROXY, "");  // None, whatever the environment says.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, STALLED_BYTES_PER_SECOND);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, STALLED_SECONDS);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
}

void setReceivers(CURL* curl, MHttpTransfer::Reply& reply, ProgressTarget& progress) {
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply.headers);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
}

}  // namespace

void MHttpTransfer::initializeLibrary() {
    curl_global_init(CURL_GLOBAL_ALL);
}

MHttpTransfer::~MHttpTransfer() {
    curl_easy_cleanup(handle_);
}

MHttpTransfer::Reply MHttpTransfer::perform(MHttpRequest& request) {
    if (!handle_) handle_ = curl_easy_init();

    Reply reply;
    ProgressTarget progress{request, abort_};
    const HeaderList headers = headerListOf(request);
    setRequestOptions(handle_, request, headers.get());
    setConnectionOptions(handle_);
    setReceivers(handle_, reply, progress);

    const CURLcode result = curl_easy_perform(handle_);
    reply.isComplete = result == CURLE_OK;
    if (reply.isComplete)
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &reply.status);
    else if (!abort_)  // Never the parameters: they hold the password and the session token.
        logInfo("CURL returns error %s, url = %s", curl_easy_strerror(result), request.url());

    // The options point into this frame.
    if (handle_) curl_easy_reset(handle_);
    return reply;
}

}  // namespace mlib
