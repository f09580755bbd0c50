/*
 * Builds account menu entries from the stored bindings and the configuration. For each kind, init
 * chooses visibility, icon and texts; describe sets what is shown before binding, and
 * describeBinding what is shown after it. An entry is a snapshot, so it has to be built again once
 * a binding changes.
 */
#include "Classes/module/LConnectInfo.h"

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Publisher.h"
#include "mlib/c++/MLocalizationManager.h"

namespace {

void describe(LConnectInfo& entry, const char* icon, const std::string& label, const std::string& button) {
    entry.iconName(icon);
    entry.unConnectName(label);
    entry.btnName(button);
}

void describeBinding(LConnectInfo& entry, const std::string& label, const std::string& id, const std::string& name) {
    entry.connectName(label);
    // The stored id alone decides whether the service is bound; the name may be empty.
    entry.isConnect(!id.empty());
    entry.nickName(name);
}

}  // namespace

LConnectInfo* LConnectInfo::init(ThirdPartyName_t type) {
    using mlib::tr;
    auto* memory = LMemory::SharedInstance();
    auto* config = LConfig::sharedInstance();
    auto* entry = create();
    entry->type(type);
    // Each listed kind sets its own visibility below, so this value remains just for a number
    // outside the enum.
    entry->isShow(true);
    switch (type) {
        case ThirdPartyName_t::Register:
            // Works together with the Login case: if should_use_pexa is true, Login shows and
            // Register does not. Otherwise both show while no account is bound, and neither does
            // afterwards.
            entry->isShow(!lutils::should_use_pexa() && !isAnyAccountBound());
            describe(*entry, "icon_app.png", tr("免费注册"), tr("注册"));
            break;
        case ThirdPartyName_t::Facebook:
            entry->isShow(config->accountFacebookSupport() != 0);
            describe(*entry, "icon_facebook.png", tr("Facebook"), tr("绑定"));
            describeBinding(*entry, tr("Facebook:"), memory->facebook_id(), memory->facebook_name());
            break;
        case ThirdPartyName_t::QQ:
            entry->isShow(config->accountQQSupport() != 0);
            describe(*entry, "icon_qq.png", tr("绑定"), tr("绑定"));
            describeBinding(*entry, tr("QQ:"), memory->qq_id(), memory->qq_name());
            break;
        case ThirdPartyName_t::Weibo:
            entry->isShow(false);
            describe(*entry, "icon_weibo.png", tr("微博"), tr("绑定"));
            describeBinding(*entry, tr("微博："), memory->weibo_id(), memory->weibo_name());
            break;
        case ThirdPartyName_t::Login:
            entry->isShow(lutils::should_use_pexa() || !isAnyAccountBound());
            describe(*entry, "icon_app_login.png", tr("已有账号"), tr("登录"));
            break;
        case ThirdPartyName_t::Hidden: entry->isShow(false); break;
    }
    return entry;
}

bool LConnectInfo::isAnyAccountBound() {
    auto* memory = LMemory::SharedInstance();
    // Weibo counts although its entry is hidden, so that binding alone also hides Register.
    return !memory->email().empty() || !memory->facebook_id().empty() || !memory->qq_id().empty() ||
           !memory->weibo_id().empty();
}
