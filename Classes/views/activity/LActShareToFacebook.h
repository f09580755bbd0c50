#pragma once

#include <string>
#include <unordered_map>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "mlib/ccext/MControl.h"

class LCardViewSmallWithNum;

/// Hands a post to the phone's sharing; its outcome comes back through "funcShareResult".
void share(std::unordered_map<std::string, std::string> params);

/// Which of the share page's buttons and badge show, by the player's two flags.
struct SharePageLook {
    bool enableAward, disableAward, shareEnabled, complete;
};
SharePageLook sharePageLook(bool rewardClaimed, bool shared);

/// A reward in coins, once, for posting the game: share first, then claim.
class LActShareToFacebook : public FromLayout<LActShareToFacebook, "ActShareToFacebook.ccbi">,
                            private mlib::MControlListener {
public:
    /// The page on screen, which a share's outcome refreshes.
    static inline Weak<LActShareToFacebook> current;

    LActShareToFacebook();
    ~LActShareToFacebook() override;

    Property<Ref<engine::Sprite>> spriteComplete;
    Property<Ref<engine::Layer>> layerContent;
    Property<Ref<engine::Scale9Sprite>> spriteLblBg;
    Property<Ref<engine::Label>> lbl2;
    Property<Ref<engine::Button>> btnEnableAward, btnDisableAward, btnShare;
    Property<Ref<LCardViewSmallWithNum>> cardView;

    void reloadData();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;
    void onShareToFacebookTapped();
    void onAwardTapped();
    void onWarnTapped();

    RequestLock claiming;
};
