/*
 * Lets the player rename the guild in a popup. The box starts with the present name and is checked
 * for length when editing ends and again on confirming. A name that passes goes to the server;
 * success closes the popup, while a refusal is shown in lblError and leaves it open for another
 * try.
 */
#include "Classes/views/guild/LChangeGuildNameView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Texts.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/shared/LEditBox.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LChangeGuildNameView> LChangeGuildNameViewLoader;

namespace {
constexpr unsigned LONGEST_NAME = 15;
}  // namespace

void LChangeGuildNameView::bind(Bindings& layout) {
    layout.member("lblError", lblError);
    layout.member("editName", editName);
    layout.member("btnConfirm", btnConfirm);
    layout.tap("onOKTapped", this, &LChangeGuildNameView::onOKTapped);
}

void LChangeGuildNameView::onLoaded() {
    editName->setDelegate(this);
    if (const LGuild* guild = LMemory::SharedInstance()->guild()) editName->setText(guild->name());
    lblError->setVisible(false);
}

void LChangeGuildNameView::editBoxEditingEnded(EditBox* box) {
    isOverLength(box, LONGEST_NAME);
}

bool LChangeGuildNameView::isOverLength(EditBox* editBox, unsigned max) {
    // Counts characters and not bytes, so 15 Chinese characters pass although they take 45 bytes.
    // With 16, the alert appears and the text is cut to 15.
    if (mlib::get_utf8_length(editBox->text()) <= max) return false;
    LAlertView::ShowAlert(tr("您输入的zu村名称不能超过15个字符，否则将被系统自动截短。"), "", "", "");
    editBox->setText(mlib::sub_str_for_utf8(editBox->text(), max));
    return true;
}

void LChangeGuildNameView::onOKTapped() {
    lblError->setVisible(false);
    const std::string name = editName->text();
    if (lutils::check_blank(name)) {
        lblError->setText(tr("zu村名称不能为空。"));
        lblError->setVisible(true);
        return;
    }
    // After a cut nothing is sent: the player sees the shortened name and has to confirm again.
    if (isOverLength(editName, LONGEST_NAME)) return;
    auto* request = LMessageCenter::SharedInstance()->changeGuildName(name);
    request->onSuccess([self = Ref(this)] { mlib::MScreenManager::closePopup(self); });
    // A refusal means the name is taken; a lost connection or a broken reply is the common alert's to tell.
    request->onError([self = Ref(this)](LHttpResponse& reply) {
        // Returns without marking the error as handled, which leaves it to the common alert.
        if (reply.returnCode() >= RC_INVALID_JSON && reply.returnCode() <= RC_NETWORK_ERROR) return;
        self->lblError->setText(tr("zu村名称已经被占用。"));
        self->lblError->setVisible(true);
        reply.isErrorHandled(true);
    });
    request->send();
}
