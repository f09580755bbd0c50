#pragma once

#include "Classes/audio/AudioEffects.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

/// The modal message box. Every function here shows one at once; texts arrive translated.
///
///     LAlertView::ShowAlertWithText(tr("银币不足"));
///     LAlertView::confirm(tr("确定要出售吗？"), [self = Ref(this)] { self->sell(); });
class LAlertView : public FromLayout<LAlertView, "AlertView.ccbi">, public mlib::MEventDispatcher {
public:
    /// Posted on the alert when a button, the close button or the count-down closes it.
    static constexpr const char* EVENT_ALERT_CLOSED = "event_alert_closed";
    static constexpr const char* BUTTON1 = "button1";
    static constexpr const char* BUTTON2 = "button2";

    /// Gets BUTTON1 or BUTTON2 while the alert is still open. The close button and the count-down do not call it.
    using Callback = std::function<void(const std::string& key)>;
    /// A callback that runs `action`, if there is one, for that button only.
    static Callback on(const char* key, std::function<void()> action);

    struct Parameters {
        std::string text{};
        std::string title{};
        std::string button1{};  ///< Empty: "OK".
        std::string button2{};  ///< Empty: the first button stands alone.
        bool hasClose = false;
        engine::Node* decorator = nullptr;  ///< Shown in place of the text, in a box of 480 by 150 or higher.
        int id = 0;
        engine::TextAlignment alignment = engine::TextAlignment::Center;
        engine::VerticalAlignment verticalAlignment = engine::VerticalAlignment::Center;
    };

    static LAlertView* ShowAlertWithParameters(const Parameters& parameters, Callback callback = {},
                                               AudioEffect_t effect = AudioEffect_t::Alert);
    static LAlertView* ShowAlert(const std::string& text, const std::string& title, const std::string& button1,
                                 const std::string& button2, Callback callback = {}, bool hasClose = false,
                                 AudioEffect_t effect = AudioEffect_t::Alert);
    /// The question before a costly action: "取消" and "确定(Confirm)", of which only the second does anything.
    static LAlertView* confirm(const std::string& text, std::function<void()> onConfirmed,
                               const std::string& title = "");

    /// With one OK button.
    static LAlertView* ShowAlertWithText(const std::string& text, Callback callback = {},
                                         AudioEffect_t effect = AudioEffect_t::Alert, int id = 0);
    static LAlertView* ShowAlertWithTextAdjust(const std::string& text, Callback callback, AudioEffect_t effect,
                                               engine::TextAlignment alignment,
                                               engine::VerticalAlignment verticalAlignment);
    /// With a price in cash under the text.
    static LAlertView* ShowAlertCash(const std::string& text, unsigned cash, const std::string& title,
                                     const std::string& button1, const std::string& button2, Callback callback = {},
                                     bool hasClose = false, AudioEffect_t effect = AudioEffect_t::Alert);
    /// Counts the seconds down between `prefix` and `suffix`, then closes.
    static LAlertView* ShowAlertWithTextAndAutoClose(const std::string& prefix, const std::string& suffix,
                                                     float seconds, Callback callback = {},
                                                     AudioEffect_t effect = AudioEffect_t::Alert);
    /// These take touches before every other popup and blocker.
    static LAlertView* ShowAlertTextWithHighestPriority(const std::string& text, Callback callback = {},
                                                        AudioEffect_t effect = AudioEffect_t::Alert, int id = 0);
    static LAlertView* ShowAlertTextWithHighestPriority(const std::string& text, const std::string& title,
                                                        const std::string& button1, const std::string& button2,
                                                        Callback callback = {},
                                                        AudioEffect_t effect = AudioEffect_t::Alert);

    Property<int> id;

    void setAutoClose(const std::string& prefix, const std::string& suffix, float seconds);
    void startAutoClose();

private:
    void bind(engine::Bindings& layout) override;
    void onBtnClicked(engine::Control* sender);
    void onCloseTapped();

    void fillButtons(const Parameters& parameters);
    void fillBody(const Parameters& parameters);
    void growBy(float extra);
    LAlertView* raiseAboveAll();
    void countDown(float seconds);
    void showRemainingTime();

    Ref<engine::Scale9Sprite> nodeTitleLabelBg;
    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Label> lblText;
    Ref<engine::Label> lblTitle;
    Ref<engine::Button> btn1;
    Ref<engine::Button> btn2;
    Ref<engine::Button> btnCenter;
    Ref<engine::Button> btnClose;
    Ref<engine::Layer> layerDecoratorHolder;

    Callback callback;
    float remainingSeconds = 10;
    std::string countdownPrefix;
    std::string countdownSuffix;
};
