/*
 * Runs the settings popup: sound switches, name and password buttons, and a list of account
 * services whose length changes its size. onLoaded measures the untouched layout once, and
 * reloadData rebuilds everything from those measures, so it can run again after each change. It
 * sizes the frame first, then the scrolled content, then adds the rows. A tapped row sends its
 * event here, and onConnectTapped starts the matching flow. Facebook and QQ links both go through
 * sendBinding, which offers to switch accounts when the server says that the service's account is
 * taken.
 */
#include "Classes/views/account/LMenuView.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LConnectInfo.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Platform.h"
#include "Classes/utils/Publisher.h"
#include "Classes/views/account/LLoginView.h"
#include "Classes/views/account/LRegistCellView.h"
#include "Classes/views/account/LRegisterView.h"
#include "Classes/views/account/NameForms.h"
#include "Classes/views/account/PasswordForms.h"
#include "Classes/views/boot/IntroScene.h"
#include "Classes/views/common/LAlertView.h"
#include "mlib/c++/MLocalizationManager.h"

using mlib::MScreenManager;
using mlib::tr;

namespace {

const LayoutLoader<LMenuView> LMenuViewLoader;

/// With more rows than this the popup has room for fewer, and scrolls.
constexpr unsigned MOST_ROWS_AT_REST = 3;
// Fewer than MOST_ROWS_AT_REST, so the popup is lower with four rows than with three.
constexpr unsigned ROWS_WHILE_SCROLLING = 2;
/// Below the popup's top edge: where the content starts, and where scrolled content is cut.
constexpr float CONTENT_INSET = 85;
// Larger than CONTENT_INSET by 5, so at rest the top 5 units of the content lie above the cut.
constexpr float WINDOW_INSET = 90;

Size taller(Size size, float extra) {
    return {size.width, size.height + extra};
}

}  // namespace

void LMenuView::bind(engine::Bindings& layout) {
    layout.member("btnMusicOn", btnMusicOn);
    layout.member("btnMusicOff", btnMusicOff);
    layout.member("btnSoundOn", btnSoundOn);
    layout.member("btnSoundOff", btnSoundOff);
    layout.member("node_top", node_top);
    layout.member("node_place", node_place);
    layout.member("node_others", node_others);
    layout.member("scroll_view", scroll_view);
    layout.member("scroll_container", scroll_container);
    layout.member("spriteBack", spriteBack);
    layout.member("nodeTitle", nodeTitle);
    layout.member("btnClose", btnClose);
    layout.member("title_2", title_2);
    layout.member("title_3", title_3);
    layout.member("changeNode", changeNode);
    layout.member("btnChangePwd", btnChangePwd);
    layout.member("btnChangeName", btnChangeName);
    layout.member("btnBg", btnBg);
    layout.tap("onCloseTapped", [this] { MScreenManager::closePopup(this); });
    // The "on" button shows while music plays, so tapping it switches the music off; the other
    // three switches follow the same pattern.
    layout.tap("onMusicOnTapped", [this] { switchMusic(false); });
    layout.tap("onMusicOffTapped", [this] { switchMusic(true); });
    layout.tap("onSoundOnTapped", [this] { switchSound(false); });
    layout.tap("onSoundOffTapped", [this] { switchSound(true); });
    layout.tap("onChangeNameTapped", this, &LMenuView::onChangeNameTapped);
    layout.tap("onChangePwdTapped", [] { account::openForm<LChangePwdView>(); });
}

void LMenuView::onLoaded() {
    // Taken before anything is moved or resized, since later sizes are these plus an extra.
    // placeTopGap is the distance from the container's top to node_place: a height of 400 and a
    // position of 250 give 150. One row is created just to be measured.
    loaded = {.view = contentSize(),
              .container = scroll_container->contentSize(),
              .others = node_others->contentSize(),
              .changeButtons = changeNode->contentSize(),
              .row = LRegistCellView::createWithCCB(engine::winSize())->contentSize(),
              .placeTopGap = scroll_container->height() - node_place->positionY()};
    // The container has to leave its layout parent before the scroll view can take it as a child.
    scroll_container->removeFromParent();
    scroll_view->setContainer(scroll_container);
    scroll_container->setPosition(0, 0);
    // Rows post on themselves; addRows makes this view their parent dispatcher, which is how the
    // event gets here.
    addEventListener(LRegistCellView::EVENT_CONNECT_TAPPED, this, &LMenuView::onConnectTapped);
    if (LConfig::sharedInstance()->accountFacebookSupport() == 1)
        LMemory::SharedInstance()->addEventListener(EVENT_FACEBOOK, this, &LMenuView::bindFacebook);
}

void LMenuView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Registered on entering and removed in onExit, so a closed menu is not asked to reload.
    LMemory::SharedInstance()->addEventListener(LRegisterView::EVENT_CLOSED, this, &LMenuView::reloadData);
    reloadData();
}

void LMenuView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

void LMenuView::reloadData() {
    auto* memory = LMemory::SharedInstance();
    // The list has to be rebuilt before it is counted, because rowCount drives all the sizes below
    // and the indices in addRows.
    memory->refreshConnectInfo();
    rowCount = memory->getConnectCount();
    title_2->setVisible(rowCount != 0);

    // The steps depend on each other: the button height feeds both fits, and fitContent reads the
    // popup height that fitFrame has just set.
    const float extraHeight = arrangeChangeButtons();
    fitFrame(extraHeight);
    fitContent(extraHeight);
    addRows();
    showSwitches();
    // The new rows would otherwise lose their touches to the popup's backdrop.
    MScreenManager::setTouchPriorityForAllChildren(this, scroll_view->touchPriority());
}

/// Only an account with an e-mail address has a password to change. Answers the height that its button adds.
float LMenuView::arrangeChangeButtons() {
    const bool hasPassword = !LMemory::SharedInstance()->email().empty();
    btnChangePwd->setVisible(hasPassword);
    if (!hasPassword) return 0;

    const float extra = btnChangePwd->height();
    // Grows from the loaded size, not the current one, so repeated reloads do not add the button's
    // height again and again.
    node_others->setContentSize(taller(loaded.others, extra));
    title_3->setPositionY(node_others->height());
    changeNode->setContentSize(taller(loaded.changeButtons, extra));
    btnBg->setContentSize(changeNode->contentSize());
    btnBg->setPositionY(changeNode->height() / 2);
    // The added height puts the name button at the top and leaves the bottom edge to the password
    // button.
    btnChangeName->setPositionY(changeNode->height());
    btnChangePwd->setPositionY(0);
    return extra;
}

void LMenuView::fitFrame(float extraHeight) {
    const bool scrolls = rowCount > MOST_ROWS_AT_REST;
    // Three rows make the popup higher by three rows and it stays still; four make it higher by
    // only two, and the rest is reached by scrolling.
    setContentSize(taller(loaded.view, extraHeight + heightOfRows(scrolls ? ROWS_WHILE_SCROLLING : rowCount)));
    scroll_view->setTouchEnabled(scrolls);
    // Only a scrolling list is cut below the title: a popup of 600 then shows a window of 510, and
    // one at rest uses its full height.
    scroll_view->setViewSize({loaded.container.width, scrolls ? height() - WINDOW_INSET : height()});
    spriteBack->setContentSize(contentSize());
    nodeTitle->setPositionY(height());
    btnClose->setPositionY(height());
}

void LMenuView::fitContent(float extraHeight) {
    // Holds all rows, even those that the frame has no room for; the difference is what can be
    // scrolled.
    scroll_container->setContentSize(taller(loaded.container, extraHeight + heightOfRows(rowCount)));
    const float top = scroll_container->height();
    node_top->setPositionY(top);
    node_place->setPositionY(top - loaded.placeTopGap);
    // Starts the list at its top. With a popup of 600 and content of 700 the offset is 600 - 85 -
    // 700 = -185, which puts the content's upper edge at 515, or 85 below the popup's.
    scroll_view->setContentOffset({0, height() - CONTENT_INSET - top});
}

/// The first entry is at the bottom.
void LMenuView::addRows() {
    // Reloading comes here again, so the old rows have to go first or they would pile up under the
    // new ones.
    node_place->removeAllChildren();
    // The height is cut to a whole number: 241.5 becomes 241.
    node_place->setContentSize({loaded.row.width, std::trunc(heightOfRows(rowCount))});
    for (unsigned i = 0; i < rowCount; ++i) {
        auto* row = LRegistCellView::createWithCCB(engine::winSize());
        row->parentDispatcher(this);
        row->connectInfo(LMemory::SharedInstance()->getNextConnectInfo(i));
        row->setPosition(0, heightOfRows(i));
        node_place->addChild(row);
    }
}

void LMenuView::showSwitches() {
    auto* memory = LMemory::SharedInstance();
    // One button of each pair is visible at a time, following the stored setting, so callers
    // change LMemory first and then call this.
    btnMusicOn->setVisible(memory->musicOn());
    btnMusicOff->setVisible(!memory->musicOn());
    btnSoundOn->setVisible(memory->effectOn());
    btnSoundOff->setVisible(!memory->effectOn());
}

void LMenuView::switchMusic(bool isOn) {
    // The setting is stored before showSwitches reads it back, and saved so that it lasts beyond
    // this session.
    LMemory::SharedInstance()->musicOn(isOn);
    isOn ? LAudio::resumeMusic() : LAudio::pauseMusic();
    LMemory::SharedInstance()->saveBasic();
    showSwitches();
}

void LMenuView::switchSound(bool isOn) {
    LMemory::SharedInstance()->effectOn(isOn);
    isOn ? LAudio::resumeEffect() : LAudio::pauseEffect();
    LMemory::SharedInstance()->saveBasic();
    showSwitches();
}

void LMenuView::onChangeNameTapped() {
    // An empty real nickname means that none has been set, so the player gets the form for a first
    // name instead of the one for a change.
    if (LMemory::SharedInstance()->hostProfile()->realNickname().empty())
        account::openForm<LNicknameSettingView>();
    else
        account::openForm<LChangeNicknameSettingView>();
}

void LMenuView::onConnectTapped(mlib::MEvent* event) {
    // The row's type picks the flow. There is no default, so a type not listed here does nothing.
    switch (event->target<LRegistCellView>()->connectInfo()->type()) {
        case ThirdPartyName_t::Register:
            if (!lutils::should_use_pexa()) account::openForm<LRegisterView>();
            break;
        case ThirdPartyName_t::Facebook: createFacebookImpl(); break;
        case ThirdPartyName_t::QQ:
            qq = QQImpl::create();
            // This view is handed over as the delegate, and the answer arrives in
            // onLoginSuccessed. The member keeps the object alive until then.
            qq->init(this);
            break;
        case ThirdPartyName_t::Weibo: createSinaProxy(); break;
        case ThirdPartyName_t::Login:
            if (lutils::should_use_pexa())
                lutils::show_login_third_party();
            else
                account::openForm<LLoginView>();
            break;
        case ThirdPartyName_t::Hidden: lutils::show_center_third_party(); break;
    }
}

void LMenuView::bindFacebook() {
    auto* memory = LMemory::SharedInstance();
    auto* center = LMessageCenter::SharedInstance();
    // Tries to link first. The recovery request in the lambda is built only if the account is
    // taken and the player agrees to switch.
    sendBinding(center->setFacebookInfo(memory->accountId(), memory->facebook_name(), memory->facebook_id()),
                RC_FACEBOOK_ALREADY_BOUND,
                [=] { return center->recoverFacebookData(memory->accountId(), memory->facebook_id()); });
}

void LMenuView::onLoginSuccessed(const std::string& name, const std::string& id) {
    auto* memory = LMemory::SharedInstance();
    auto* center = LMessageCenter::SharedInstance();
    // The object normally comes from onConnectTapped; creating one here gives the id a place to
    // live even if that has not happened.
    if (!qq) qq = QQImpl::create();
    qq->setId(id);
    // The lambda holds its own reference to the QQ object, so the id can still be read when the
    // player confirms, even if the member has been replaced by then.
    sendBinding(center->setQQInfo(memory->accountId(), name, id), RC_QQ_ALREADY_BOUND,
                [memory, center, login = qq] { return center->recoverQQData(memory->accountId(), login->getId()); });
}

/// `takenCode` says that the other service's account belongs to another game account already.
void LMenuView::sendBinding(LHttpRequest* request, unsigned takenCode,
                            std::function<LHttpRequest*()> createSwitchRequest) {
    request->onSuccess([self = Ref(this)] {
        LMemory::SharedInstance()->saveBasic();
        // Rebuilds the rows, as the new link may have changed what the list offers.
        self->reloadData();
    });
    request->onError([self = Ref(this), takenCode, createSwitchRequest](LHttpResponse& reply) {
        // Codes other than the expected one are not marked as handled and fall to the general
        // handling.
        if (reply.returnCode() != takenCode) return;
        self->offerSwitch(createSwitchRequest);
        reply.isErrorHandled(true);
    });
    request->send();
}

void LMenuView::offerSwitch(std::function<LHttpRequest*()> createSwitchRequest) {
    const auto switchAccount = [self = Ref(this), createSwitchRequest] {
        // Built on confirmation, so cancelling leaves no unsent request behind.
        auto* request = createSwitchRequest();
        request->onSuccess([self] {
            // The popup closes and the game boots again only once the server has agreed; if the
            // switch fails, the menu stays open with the present account.
            MScreenManager::closePopup(self);
            engine::director().replaceScene(IntroScene::scene());
        });
        request->send();
    };
    // Warns that the present role will be given up. Only the second button runs switchAccount;
    // cancelling changes nothing.
    LAlertView::ShowAlert(tr("登陆成功后，你现在的角色将被舍弃，是否确定？"), "", tr("取消"), tr("确定(OK)"),
                          LAlertView::on(LAlertView::BUTTON2, switchAccount));
}
