#pragma once

#include <string>

namespace host {

/// What the phone's services need from the machine they really run on. The base is a machine without a desktop,
/// on which all of it goes unnoticed.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Only ever given an http or https address.
    virtual void openBrowser(const std::string& /*url*/) {}
    virtual void setClipboard(const std::string& /*text*/) {}
    virtual void keepScreenOn(bool /*on*/) {}
    virtual void notify(const std::string& /*text*/) {}
};

}  // namespace host
