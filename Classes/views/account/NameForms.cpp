/*
 * Runs three nickname forms that share one field and one set of checks. A tap on OK clears the old
 * error, then the form's own onOKTapped checks the name and sends a request. The first naming and
 * the free renaming send the name at once; the paid one first compares cash with the price, asks
 * the server whether the name is taken, and has the player confirm. Request callbacks hold a Ref
 * to the form, so it lives until they have run.
 */
#include "Classes/views/account/NameForms.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Texts.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/stages/LCashPromptView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using mlib::tr;

namespace {

const LayoutLoader<LNicknameSettingView> LNicknameSettingViewLoader;
const LayoutLoader<LChangeNameView> LChangeNameViewLoader;
const LayoutLoader<LChangeNicknameSettingView> LChangeNicknameSettingViewLoader;

unsigned renamePrice() {
    return LConfig::sharedInstance()->renamePrice();
}

}  // namespace

void LNameForm::bind(engine::Bindings& layout) {
    LAccountForm::bind(layout);
    layout.member("editName", editName);
    layout.member("btnConfirm", btnConfirm);
    // The old error is cleared here because isSensitive and isOverLength answer with an alert and
    // do not touch it. Without this an earlier error would stay on the form beside the new alert.
    layout.tap("onOKTapped", [this] {
        showError(nullptr);
        onOKTapped();
    });
}

void LNameForm::onLoaded() {
    editName->setDelegate(this);
    styleFields({editName});
}

bool LNameForm::isBlank() {
    return showError(lutils::check_blank(editName->text()) ? "昵称不能为空。" : nullptr);
}

bool LNameForm::isSensitive() const {
    if (lutils::check_nickname(editName->text())) return false;
    LAlertView::ShowAlertWithText(tr("您输入的昵称中包含敏感词汇，请重新起名！"));
    return true;
}

// Counts UTF-8 characters, not bytes. A name of 17 is cut to 15 and still returns true, so the
// request waits for another tap; a name of exactly 15 passes. The alert spells out 15, so its text
// must change together with LONGEST_NAME.
bool LNameForm::isOverLength(engine::EditBox* box, unsigned maxCharacters) {
    if (mlib::get_utf8_length(box->text()) <= maxCharacters) return false;
    LAlertView::ShowAlertWithText(tr("您输入的昵称不能超过15个字符，否则将被系统自动截短。"));
    box->setText(mlib::sub_str_for_utf8(box->text(), maxCharacters));
    return true;
}

// Cuts the name as soon as editing ends; the check on OK remains the one that holds back the
// request.
void LNameForm::editBoxEditingEnded(engine::EditBox* box) {
    isOverLength(box, LONGEST_NAME);
}

// The first nickname

void LNicknameSettingView::bind(engine::Bindings& layout) {
    LNameForm::bind(layout);
    layout.member("lblText", lblText);
    layout.member("btnCancel", btnCancel);
    layout.tap("onCancelTapped", this, &LNicknameSettingView::onCancelTapped);
}

// During the naming conversation the cancel button goes and the confirm button moves midway
// between the two: from 100 and 200 to 150. Otherwise the first visit is recorded and saved, and
// later visits write nothing.
void LNicknameSettingView::onEnterTransitionFinished() {
    LNameForm::onEnterTransitionFinished();
    auto* memory = LMemory::SharedInstance();
    if (memory->curConversationID() == NAMING_CONVERSATION) {
        btnCancel->setVisible(false);
        btnConfirm->setPositionX((btnConfirm->positionX() + btnCancel->positionX()) / 2);
        LDialogView::showConversation(NAMING_CONVERSATION);
    } else if (!memory->isNicknameSettingPrompted()) {
        memory->isNicknameSettingPrompted(true);
        memory->save();
    }
}

void LNicknameSettingView::onCancelTapped() {
    dispatchEvent(EVENT_CLOSED);
    close();
}

void LNicknameSettingView::onOKTapped() {
    if (isSensitive() || isBlank() || isOverLength(editName, LONGEST_NAME)) return;
    auto* request = LMessageCenter::SharedInstance()->setNickname(editName->text());
    request->onSuccess([self = Ref(this)] { self->onNameAccepted(); });
    request->onError(refusalMeans(NAME_TAKEN));
    request->send();
}

// Listeners on the view hear EVENT_CLOSED whenever a name is accepted; the client state gets its
// own event only while the guide is at the naming conversation. Both go out before close.
void LNicknameSettingView::onNameAccepted() {
    ReyunTracker::sharedInstance()->setEvent("nicheng");
    dispatchEvent(EVENT_CLOSED);
    auto* memory = LMemory::SharedInstance();
    if (memory->curConversationID() == NAMING_CONVERSATION) memory->dispatchEvent(events::CLOSE_NICKNAME_VIEW);
    close();
}

// The free renaming

void LChangeNameView::onLoaded() {
    LNameForm::onLoaded();
    lblError->setFillColor(ERROR_COLOR);
    // Without a profile the field is left as the layout has it.
    if (const LUser* player = LMemory::SharedInstance()->hostProfile()) editName->setText(player->nickname());
}

void LChangeNameView::onOKTapped() {
    if (isBlank() || isSensitive() || isOverLength(editName, LONGEST_NAME)) return;
    auto* request = LMessageCenter::SharedInstance()->changeNickname(editName->text());
    request->onSuccess([self = Ref(this)] { self->close(); });
    request->onError(refusalMeans(NAME_TAKEN));
    request->send();
}

// The paid renaming

void LChangeNicknameSettingView::bind(engine::Bindings& layout) {
    LNameForm::bind(layout);
    layout.member("lblCash", lblCash);
    layout.member("layerCost", layerCost);
    layout.member("btnCancel", btnCancel);
    layout.tap("onCancelTapped", [this] { close(); });
}

void LChangeNicknameSettingView::onLoaded() {
    LNameForm::onLoaded();
    lblError->setFillColor(ERROR_COLOR);
}

void LChangeNicknameSettingView::onEnter() {
    LNameForm::onEnter();
    reloadData();
}

// The text must be set first, as the cost layer is placed by the label's new width: a label at 200
// that is 40 wide puts the layer at 160.
void LChangeNicknameSettingView::reloadData() {
    lblCash->setText(std::to_string(renamePrice()));
    layerCost->setPositionX(lblCash->positionX() - lblCash->width());
}

void LChangeNicknameSettingView::onOKTapped() {
    if (isSensitive() || isBlank() || isOverLength(editName, LONGEST_NAME)) return;
    // std::cmp_less compares by value even if the signs of the types differ, so -1 is less than
    // 100. Cash equal to the price is enough.
    if (std::cmp_less(LMemory::SharedInstance()->hostProfile()->cash(), renamePrice())) {
        LCashPromptView::showCashPromptView(TAB_HOME, 1);
        return;
    }

    auto* request = LMessageCenter::SharedInstance()->checkNameAvailable(editName->text());
    // The name is copied at the tap, so later edits to the field change neither the question nor
    // the purchase. A reply without a Bool counts as not taken.
    request->onSuccess([self = Ref(this), name = editName->text()](LHttpResponse& reply) {
        const auto* isTaken = reply.context<engine::Bool>();
        if (isTaken && isTaken->value)
            self->showError(NAME_TAKEN);
        else
            self->askToBuy(name);
    });
    request->send();
}

void LChangeNicknameSettingView::askToBuy(const std::string& name) {
    LAlertView::ShowAlert(mlib::trf("是否确认花费%u金币将昵称修改为：%s。", renamePrice(), name), "", tr("取消"),
                          tr("确定(OK)"),
                          LAlertView::on(LAlertView::BUTTON2, [self = Ref(this), name] { self->buy(name); }));
}

void LChangeNicknameSettingView::buy(const std::string& name) {
    auto* request = LMessageCenter::SharedInstance()->changeNicknameByCash(name);
    request->onSuccess([self = Ref(this)] {
        self->close();
        LAlertView::ShowAlertWithText(tr("您的昵称已修改。"));
    });
    // The name can still be taken between the availability check and this request, so a refusal is
    // handled here too.
    request->onError(refusalMeans(NAME_TAKEN));
    request->send();
}
