#pragma once

#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/common/LCheckButton.h"
#include "Classes/views/common/LControlButton.h"
#include "engine/layout/Layout.h"

// The buttons that dress themselves once their layout is loaded: `<LButtonBlue size="200,64" title="OK"/>`.
// Bind one as an `engine::Button` unless its class matters. docs/widgets.md says which to use where.

enum class ButtonTheme { Blue, Green, Red, Yellow, Gray, Disable, Menu, Orange, String, Title, Campaign };

void dressButton(engine::Button* button, ButtonTheme theme);

template <class Self, ButtonTheme Theme>
class ThemedButton : public InLayout<Self, LControlButton> {
public:
    /// For a layout that gives none. The language adds to it.
    static constexpr float TITLE_SIZE = 20;

    ThemedButton() { this->setTitleFontSize(TITLE_SIZE); }

protected:
    void onLoaded() override { dressButton(this, Theme); }
};

/// A `Base` that grows until its title has `Margin` on each side.
template <class Self, class Base, int Margin = 20>
class AdjustedButton : public InLayout<Self, Base> {
    void onLoaded() override {
        Base::onLoaded();
        this->setLoading(false);
        lutils::adjust_button_size(this, Margin);
    }
};

class LButtonBlue : public ThemedButton<LButtonBlue, ButtonTheme::Blue> {};
class LButtonGreen : public ThemedButton<LButtonGreen, ButtonTheme::Green> {};
class LButtonRed : public ThemedButton<LButtonRed, ButtonTheme::Red> {};
class LButtonYellow : public ThemedButton<LButtonYellow, ButtonTheme::Yellow> {};
class LButtonGray : public ThemedButton<LButtonGray, ButtonTheme::Gray> {};
class LButtonDisable : public ThemedButton<LButtonDisable, ButtonTheme::Disable> {};
class LButtonMenu : public ThemedButton<LButtonMenu, ButtonTheme::Menu> {};
class LButtonOrange : public ThemedButton<LButtonOrange, ButtonTheme::Orange> {};
class LButtonString : public ThemedButton<LButtonString, ButtonTheme::String> {};

/// A heading in the shape of a button; it is disabled.
class LButtonTitle : public ThemedButton<LButtonTitle, ButtonTheme::Title> {
public:
    void setTitleString(const std::string& title) { setTitle(title, engine::ControlState::Disabled); }

protected:
    void onLoaded() override;
};

/// Has the layout's `image`, and a grey copy of it while disabled.
class LButtonCampaign : public ThemedButton<LButtonCampaign, ButtonTheme::Campaign> {
public:
    Property<std::string> spriteFile;

private:
    void onLoaded() override;
};

class LButtonBlueAdjust : public AdjustedButton<LButtonBlueAdjust, LButtonBlue> {};
class LButtonGreenAdjust : public AdjustedButton<LButtonGreenAdjust, LButtonGreen> {};
class LButtonRedAdjust : public AdjustedButton<LButtonRedAdjust, LButtonRed> {};
class LButtonYellowAdjust : public AdjustedButton<LButtonYellowAdjust, LButtonYellow> {};
class LButtonGrayAdjust : public AdjustedButton<LButtonGrayAdjust, LButtonGray> {};
class LButtonTitleAdjust : public AdjustedButton<LButtonTitleAdjust, LButtonTitle, 62> {};
