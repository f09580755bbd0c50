/*
 * Logs in by e-mail or links an outside account, then closes the form. An e-mail login goes from
 * the field checks through the auth request to onLoggedIn, which picks a server and boots again.
 * The QQ path ends in bindThird, which links the account named in LMemory to the current game
 * account. The Facebook path starts from an event on LMemory: it first tries to recover an
 * existing game account, and only when there is none does it link, creating a guest account if the
 * device has none. LMemory carries the state between these steps.
 */
#include "Classes/views/account/LLoginView.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/memory/LMemory.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Publisher.h"
#include "Classes/utils/Texts.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/account/Accounts.h"
#include "Classes/views/account/FormRules.h"
#include "Classes/views/account/PasswordForms.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "mlib/c++/MLocalizationManager.h"

namespace {

const LayoutLoader<LLoginView> LLoginViewLoader;

constexpr float DOUBLE_TAP_GUARD = 0.3f;
/// The layout's linked-account area is high enough for this many buttons.
constexpr float SERVICE_SLOTS = 3;
/// By this much that area reaches into the bottom margin of the form.
constexpr float SERVICE_OVERLAP = 20;

/// From the top down, with equal gaps above, between and below.
void spaceEvenly(const std::vector<engine::Node*>& buttons, Size area, float buttonHeight) {
    const auto count = static_cast<float>(buttons.size());
    // The gaps share what the buttons leave over. Two buttons of 60 in an area of 300 give (300 -
    // 120) / 3 = 60, so their centres lie at 210 and 90. Buttons too high for the area make the
    // gap negative, and they overlap.
    const float gap = (area.height - buttonHeight * count) / (count + 1);
    float top = area.height;
    for (engine::Node* button : buttons) {
        button->setPosition(area.width / 2, top - gap - buttonHeight / 2);
        top -= gap + buttonHeight;
    }
}

// Reads the ids from LMemory at the time of the call, so account and service details have to be
// there already. Answers null for a kind that cannot be linked this way, which the caller has to
// check.
LHttpRequest* createBindRequest(ThirdPartyName_t kind) {
    auto* memory = LMemory::SharedInstance();
    auto* center = LMessageCenter::SharedInstance();
    switch (kind) {
        case ThirdPartyName_t::Facebook:
            return center->setFacebookInfo(memory->accountId(), memory->facebook_name(), memory->facebook_id());
        case ThirdPartyName_t::QQ: return center->setQQInfo(memory->accountId(), memory->qq_name(), memory->qq_id());
        case ThirdPartyName_t::Weibo:
            return center->setSinaInfo(memory->accountId(), memory->weibo_name(), memory->weibo_id());
        default: return nullptr;
    }
}

}  // namespace

void LLoginView::bind(engine::Bindings& layout) {
    // The base class binds lblError; without this call showError would work on an empty reference.
    LAccountForm::bind(layout);
    layout.member("lblEmailTitle", lblEmailTitle);
    layout.member("lblPasswordTitle", lblPasswordTitle);
    layout.member("editEmail", editEmail);
    layout.member("editPassword", editPassword);
    layout.member("loginRoot", loginRoot);
    layout.member("loginBG", loginBG);
    layout.member("thirdRoot", thirdRoot);
    layout.member("thirdFacebook", thirdFacebook);
    layout.member("thirdQQ", thirdQQ);
    layout.member("thirdWeiBo", thirdWeiBo);
    layout.member("btnService", btnService);
    layout.member("btnBack", btnBack);
    layout.tap("onLoginTapped", this, &LLoginView::onLoginTapped);
    layout.tap("onForgetTapped", [] { account::openForm<LForgetPwdView>(); });
    layout.tap("onServiceTapped", this, &LLoginView::onServiceTapped);
    layout.tap("onBackTapped", [this] { close(); });
    layout.tap("onThirdConnectFacebookTapped", createFacebookImpl);
    layout.tap("onThirdConnectQQTapped", this, &LLoginView::onThirdConnectQQTapped);
    layout.tap("onThirdConnectWeiBoTapped", createSinaProxy);
}

void LLoginView::onLoaded() {
    editPassword->setPassword(true);
    registerListenerFacebook();
    styleFields({editEmail, editPassword});
    lblError->setFillColor(ERROR_COLOR);
}

void LLoginView::onEnterTransitionFinished() {
    LAccountForm::onEnterTransitionFinished();
    reloadData();
}

void LLoginView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    LAccountForm::onExit();
}

/// A player whose password was changed elsewhere has nothing to go back to.
void LLoginView::reloadData() {
    // Exactly one of the two buttons shows: customer service for a locked-out player, the way back
    // for others.
    const bool isLockedOut = LMemory::SharedInstance()->pwdChange();
    btnService->setVisible(isLockedOut);
    btnBack->setVisible(!isLockedOut);
}

void LLoginView::updateUIWithThirdConnect() {
    thirdFacebook->setVisible(LConfig::sharedInstance()->accountFacebookSupport() == 1);
    thirdQQ->setVisible(LConfig::sharedInstance()->accountQQSupport() == 1);
    thirdWeiBo->setVisible(false);
    std::vector<engine::Node*> buttons{thirdFacebook, thirdQQ};
    // Relies on the visibility set just above: only visible buttons take part in the sizes and
    // gaps below.
    std::erase_if(buttons, [](engine::Node* button) { return !button->isVisible(); });
    thirdRoot->setVisible(!buttons.empty());
    if (buttons.empty()) return;

    const Size form = loginRoot->contentSize();
    // The area shrinks to the share of slots in use: with a layout height of 300, two buttons get
    // 200 and one gets 100.
    const Size area{thirdRoot->width(), thirdRoot->height() * static_cast<float>(buttons.size()) / SERVICE_SLOTS};
    const float scale = engine::director().contentScaleFactor();
    // The form moves up by half the added height, so form and area together stay centred. With a
    // form of 400 and an area of 200 it rises by 100, and thirdRoot goes 180 below the centre,
    // which is 200 less the overlap of 20.
    loginRoot->setPosition(contentCenter() + Point{0, area.height / 2});
    thirdRoot->setContentSize(area);
    thirdRoot->setPosition(contentCenter() + Point{0, SERVICE_OVERLAP - form.height / 2});
    // The background covers form and area together. Its size is divided by the content scale
    // factor, its position is not: 600 at a factor of 2 is set as 300.
    loginBG->setContentSize({form.width / scale, (form.height + area.height) / scale});
    loginBG->setPosition(form.width / 2, (form.height - area.height) / 2);
    // The Facebook button's height stands for both, even when that button is hidden.
    spaceEvenly(buttons, area, thirdFacebook->height());
}

void LLoginView::onLoginTapped() {
    lutils::disable_fullscreen(DOUBLE_TAP_GUARD);
    if (!lutils::should_use_pexa()) Login();
}

void LLoginView::onServiceTapped() {
    if (!lutils::should_use_pexa()) lutils::open_customer_service();
}

void LLoginView::Login() {
    // A failed check shows its message and ends here, so no request goes out with an empty field.
    if (showError(account::checkLogin(editEmail->text(), editPassword->text()))) return;
    auto* request = LMessageCenter::SharedInstance()->auth(lutils::get_password_hashed(editPassword->text()),
                                                           editEmail->text(), true);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->onLoggedIn(reply); });
    request->onError(refusalMeans("您输入的账号或密码有误。"));
    request->send();
}

/// After a password change the player stays where they were playing; otherwise the strongest role decides.
void LLoginView::onLoggedIn(LHttpResponse& reply) {
    // A ban can arrive in a successful reply, so it is looked for before anything is changed; the
    // form then stays open.
    if (account::reportBan(reply.json())) return;
    auto* memory = LMemory::SharedInstance();
    // Has to read pwdChange before the next line clears it, or the player would be sent to the
    // strongest role's server instead of the last one used.
    const unsigned serverId = memory->pwdChange() ? memory->lastServerId() : memory->getServerIdByMaxLvl();
    memory->pwdChange(false);
    close();
    account::rebootOnServer(serverId);
}

void LLoginView::onThirdConnectQQTapped() {
    // Kept in a member so that the object outlives this call; the answer comes later through
    // onLoginSuccessed.
    qq = QQImpl::create();
    qq->init(this);
}

void LLoginView::onLoginSuccessed(const std::string&, const std::string&) {
    // The arguments are not used: createBindRequest takes the QQ name and id from LMemory.
    bindThird(ThirdPartyName_t::QQ);
}

void LLoginView::bindThird(ThirdPartyName_t kind) {
    auto* request = createBindRequest(kind);
    if (!request) return;
    request->onSuccess([self = Ref(this)] {
        LTextTooltipView::show(mlib::tr("登陆成功"));
        self->close();
        // Saved before the event goes out, so listeners run after the new link has been stored.
        LMemory::SharedInstance()->saveBasic();
        LMemory::SharedInstance()->dispatchEvent(events::BIND_THIRD);
    });
    request->sendInBackground();
}

void LLoginView::registerListenerFacebook() {
    if (LConfig::sharedInstance()->accountFacebookSupport() == 1)
        LMemory::SharedInstance()->addEventListener(EVENT_FACEBOOK, this, &LLoginView::recoverFacebookAccount);
}

void LLoginView::recoverFacebookAccount() {
    auto* memory = LMemory::SharedInstance();
    auto* request = LMessageCenter::SharedInstance()->recoverFacebookData(memory->accountId(), memory->facebook_id());
    request->onSuccess([memory] { account::rebootOnServer(memory->getServerIdByMaxLvl()); });
    request->onError([self = Ref(this)](LHttpResponse& reply) {
        // Only a missing game account leads on to linking. Other failures stay unhandled here and
        // go to the general handling.
        if (reply.returnCode() != RC_NO_SUCH_ACCOUNT) return;
        reply.isErrorHandled(true);
        self->bindFacebookToDevice();
    });
    request->send();
}

/// A Facebook account that no game account has yet joins the device's, which is created if need be.
void LLoginView::bindFacebookToDevice() {
    // An account id of 0 means that the device has no game account yet. Otherwise the link is made
    // at once.
    if (LMemory::SharedInstance()->accountId() != 0) return bindThird(ThirdPartyName_t::Facebook);
    auto* request = LMessageCenter::SharedInstance()->playAsGuest();
    // The link request is built only after the guest reply, because it reads the account id from
    // LMemory when it is created.
    request->onSuccess([self = Ref(this)] { self->bindThird(ThirdPartyName_t::Facebook); });
    request->onError([](LHttpResponse& reply) { account::reportLostConnection(reply); });
    request->send();
}
