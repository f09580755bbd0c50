#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host {

struct HttpReply {
    long status = 0;  ///< 0 when no reply came; the body then says why.
    std::string body;
};

/// A blocking POST of JSON to a server on this machine, with more headers ("Name: value") if need be.
HttpReply postJson(const std::string& url, const std::string& json, const std::vector<std::string>& headers = {});

/// A blocking POST of a form, the fields in the order given, as the game sends its requests.
HttpReply postForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields);

/// A blocking GET of an http or https page of moderate size.
HttpReply fetchPage(const std::string& url);

/// Whether the text is an http or https address, with nothing in it that is not allowed in one.
bool isWebAddress(const std::string& text);

}  // namespace host
