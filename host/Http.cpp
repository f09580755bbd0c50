/*
 * Makes blocking HTTP requests with libcurl, each on a handle of its own that is freed on return.
 * The public functions set what is special to them, such as the body, headers or redirects, and
 * then share one step that sets the address and limits and runs the transfer. A failed transfer is
 * not thrown but returned as status 0, while an error status from the server counts as an ordinary
 * reply.
 */
#include "host/Http.h"

#include <curl/curl.h>
#include <strings.h>
#include <algorithm>
#include <memory>

namespace host {
namespace {

constexpr long TIMEOUT_SECONDS = 60;
constexpr size_t BODY_LIMIT = 16u << 20;

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// Libcurl takes any count other than the one it passed as an error and stops. A body over the
// limit thus ends as a failed transfer, not as a shortened page.
size_t appendToBody(char* data, size_t, size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(data, size);
    return body.size() <= BODY_LIMIT ? size : 0;
}

HttpReply perform(const Transfer& transfer, const std::string& url) {
    HttpReply reply;
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which would be trouble in a program with
    // several threads.
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &reply.body);
    if (const CURLcode result = curl_easy_perform(transfer.get()); result != CURLE_OK) {
        // A fresh reply, so that a body received in part is not mistaken for a whole one.
        return {0, curl_easy_strerror(result)};
    }
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

}  // namespace

HttpReply postJson(const std::string& url, const std::string& json, const std::vector<std::string>& headers) {
    const Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    for (const auto& header : headers) {
        // The old head is released first, since it remains part of the longer list and reset would
        // otherwise free it.
        list.reset(curl_slist_append(list.release(), header.c_str()));
    }
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, list.get());
    // Makes the request a POST. Libcurl keeps only the pointer, so `json` has to live until the
    // transfer is over.
    curl_easy_setopt(transfer.get(), CURLOPT_POSTFIELDS, json.c_str());
    // The asterisk turns off every proxy, also one named in the environment.
    curl_easy_setopt(transfer.get(), CURLOPT_NOPROXY, "*");
    return perform(transfer, url);
}

HttpReply postForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields) {
    const Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    for (const auto& [name, value] : fields) {
        const auto escaped = [&](const std::string& text) {
            const std::unique_ptr<char, decltype(&curl_free)> out(
                curl_easy_escape(transfer.get(), text.c_str(), static_cast<int>(text.size())), curl_free);
            return std::string(out ? out.get() : "");
        };
        // The fields ("a", "b c") and ("d", "&") give "a=b%20c&d=%26".
        body += (body.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
    }
    curl_easy_setopt(transfer.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_NOPROXY, "*");
    return perform(transfer, url);
}

HttpReply fetchPage(const std::string& url) {
    const Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
    // A ninth redirect makes the transfer fail, which gives status 0.
    curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, 8L);
    return perform(transfer, url);
}

bool isWebAddress(const std::string& text) {
    const bool hasScheme =
        strncasecmp(text.c_str(), "http://", 7) == 0 || strncasecmp(text.c_str(), "https://", 8) == 0;
    // The unsigned parameter matters: as signed values, bytes above 0x7f would be negative and
    // count as blanks.
    return hasScheme && std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace host
