#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LCardViewSmall;
class LMail;
class MScrollView;
namespace engine {
class RichText;
}

/// One mail in full: subject, sender, time and body, up to four attachments to claim, and for a challenge in the
/// arena or the legend duel's day a way to fight back. Opening an unread mail tells the server that it was read.
class LMailDetailView : public FromLayout<LMailDetailView, "MailDetailView.ccbi">,
                        public mlib::MEventDispatcher,
                        public mlib::MControlListener {
public:
    static constexpr const char* EVENT_VIEW_CLOSED = "event_view_closed";
    static constexpr std::size_t SLOTS = 4;

    LMail* mail() const { return mail_; }
    void mail(LMail* mail) { mail_ = mail; }
    void reloadData();
    void showAttachements();
    void onEnterTransitionFinished() override;
    void setTouchPriority(int priority) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showDetail(LCardViewSmall* icon);
    void onCloseTapped();
    void onAttachementsTapped();
    void onFightBackTapped();

    Ref<LMail> mail_;
    std::array<Ref<LCardViewSmall>, SLOTS> attachementsRewardViews;
    std::array<Ref<engine::Label>, SLOTS> lblNums;
    std::array<Ref<engine::Layer>, SLOTS> numLayers;
    Ref<MScrollView> scrollBody;
    Ref<engine::Layer> containerLayer, attachementsLayer, placeholderScroll, layerControl;
    Ref<engine::Label> lblSubject, lblFrom, lblBody, lblTime;
    Ref<engine::Node> richTextPlaceHolder;
    Ref<engine::RichText> richText;
    Ref<engine::Button> btnFightBack, btnAttachements;
};

namespace social {
/// Whether a reward can be tapped for its detail: a card, equipment, a prop, a spirit, a mount, experience.
bool hasRewardDetail(unsigned rewardType);
/// The mails that report another player's challenge, and the legend duel's day.
bool canFightBack(unsigned mailType);
}  // namespace social
