/*
 * Checks an e-mail address and two password entries, then sends them with the stored account id
 * and password hash to register that account. A failed check stops before any request is made.
 * Success and the close button leave by the same path, so listeners on the client state get
 * EVENT_CLOSED either way.
 */
#include "Classes/views/account/LRegisterView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/account/FormRules.h"
#include "Classes/views/account/LLoginView.h"
#include "Classes/views/common/LAlertView.h"
#include "mlib/c++/MLocalizationManager.h"

namespace {

const LayoutLoader<LRegisterView> LRegisterViewLoader;

constexpr float TEXT_SIZE = 20;
constexpr Color3 TEXT_COLOR{24, 29, 61};

}  // namespace

void LRegisterView::bind(engine::Bindings& layout) {
    LAccountForm::bind(layout);
    layout.member("editEmail", editEmail);
    layout.member("editPassword", editPassword);
    layout.member("editRetype", editRetype);
    layout.member("lblText", lblText);
    layout.member("lblTips", lblTips);
    layout.member("tipsNode", tipsNode);
    layout.member("contentLayer", contentLayer);
    layout.member("topNode", topNode);
    layout.member("centerNode", centerNode);
    layout.member("bottomNode", bottomNode);
    layout.member("SpriteBg", SpriteBg);
    layout.tap("onRegisterTapped", this, &LRegisterView::onRegisterTapped);
    layout.tap("onCloseTapped", this, &LRegisterView::onCloseTapped);
    layout.tap("onLoginTapped", this, &LRegisterView::onLoginTapped);
}

void LRegisterView::onLoaded() {
    editEmail->setInputMode(engine::EditBox::InputMode::Email);
    editPassword->setPassword(true);
    editRetype->setPassword(true);
    lblText->setFontSize(TEXT_SIZE);
    lblText->setFillColor(TEXT_COLOR);
    styleFields({editEmail, editPassword, editRetype});
    makeRoomForTips();
}

// Wraps a tip that is wider than its node and grows the form by the wrapped height. A tip 250 wide
// and 20 high in a node 100 wide needs 3 lines, so 60: a form 300 high becomes 360, topNode moves
// to 360, and centerNode to 280 if topNode is 80 high. A tip that fits changes nothing.
void LRegisterView::makeRoomForTips() {
    const Size line = lblTips->contentSize();
    if (line.width <= tipsNode->width()) return;
    const float tipsHeight = line.height * std::ceil(line.width / tipsNode->width());
    lblTips->setDimensions({tipsNode->width(), tipsHeight});

    const float newHeight = height() + tipsHeight;
    for (engine::Node* node : std::initializer_list<engine::Node*>{this, contentLayer, SpriteBg})
        node->setContentSize({node->width(), newHeight});
    topNode->setPositionY(newHeight);
    centerNode->setPositionY(newHeight - topNode->height());
    bottomNode->setPositionY(0);
}

void LRegisterView::onRegisterTapped() {
    const std::string email = account::trimmedEmail(editEmail->text());
    if (showError(account::checkRegistration(email, editPassword->text(), editRetype->text()))) return;

    auto* memory = LMemory::SharedInstance();
    auto* request = LMessageCenter::SharedInstance()->regAccount(memory->accountId(), memory->passwordHashed(), email,
                                                                 editPassword->text());
    // The captured Ref keeps the form alive until the reply, even if the player has closed it
    // meanwhile.
    request->onSuccess([self = Ref(this)] {
        LAlertView::ShowAlertWithText(mlib::tr("注册成功。你可以在其他设备上使用此账号登陆。"));
        self->onCloseTapped();
    });
    request->onError(refusalMeans("您输入的邮箱已经被注册了。"));
    request->send();
}

void LRegisterView::onCloseTapped() {
    LMemory::SharedInstance()->dispatchEvent(EVENT_CLOSED);
    close();
}

// Closes first, so EVENT_CLOSED goes out before the login form opens.
void LRegisterView::onLoginTapped() {
    onCloseTapped();
    account::openForm<LLoginView>();
}
