#pragma once

#include "Classes/memory/LabelType.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

// The labels that style themselves once their layout is loaded: `<LLabelWhite font="22"/>`. What a theme sets wins over
// the layout's `fill` and `stroke`; `LLabel` sets neither. Bind one as an `engine::Label` unless its class matters.

/// What a class does to its label, after what its base has done. Colours are 0xRRGGBB.
struct LabelTheme {
    static constexpr int KEEP = -1;

    /// The language's font for that kind of label, at the size that the language needs.
    static constexpr LabelTheme local(LabelType kind, int fill = KEEP, int stroke = KEEP) {
        return {true, kind, fill, stroke};
    }
    static constexpr LabelTheme colored(int fill) { return local(LabelType::Colored, fill); }
    static constexpr LabelTheme stroked(int stroke = 0x000000, int fill = KEEP) { return {false, {}, fill, stroke}; }

    void applyTo(engine::Label* label) const;

    bool hasLocalFont = false;
    LabelType kind = LabelType::Normal;
    int fill = KEEP;
    int stroke = KEEP;
};

template <class Self, LabelTheme Theme, class Base = engine::Label>
class ThemedLabel : public InLayout<Self, Base> {
public:
    /// For a layout that gives none. The language adds to it.
    static constexpr float FONT_SIZE = 22;

    ThemedLabel() { this->setFontSize(FONT_SIZE); }

protected:
    void onLoaded() override {
        if constexpr (std::is_base_of_v<engine::LayoutClient, Base>) Base::onLoaded();
        Theme.applyTo(this);
    }
};

class LLabel : public ThemedLabel<LLabel, LabelTheme::local(LabelType::Normal)> {};
class LLabelNormal : public ThemedLabel<LLabelNormal, LabelTheme::local(LabelType::Normal, 0x000000)> {};
class LLabelDesc : public ThemedLabel<LLabelDesc, LabelTheme::local(LabelType::Description, 0x582400)> {};
class LLabelHomeStage : public ThemedLabel<LLabelHomeStage, LabelTheme::local(LabelType::HomeStage, 0x000000)> {};
class LLabelNavigation
    : public ThemedLabel<LLabelNavigation, LabelTheme::local(LabelType::Navigation, 0xffffff, 0x000000)> {};

class LLabelBlue : public ThemedLabel<LLabelBlue, LabelTheme::colored(0x8af8ff)> {};
class LLabelGreen : public ThemedLabel<LLabelGreen, LabelTheme::colored(0x64ff76)> {};
class LLabelRed : public ThemedLabel<LLabelRed, LabelTheme::colored(0xff0c0c)> {};
class LLabelWhite : public ThemedLabel<LLabelWhite, LabelTheme::colored(0xffffff)> {};
class LLabelYellow : public ThemedLabel<LLabelYellow, LabelTheme::colored(0xffe527)> {};

class LLabelStrokeBlack : public ThemedLabel<LLabelStrokeBlack, LabelTheme::stroked()> {};
class LLabelStrokeBlue : public ThemedLabel<LLabelStrokeBlue, LabelTheme::stroked(0x2155a3), LLabelBlue> {};
class LLabelStrokeGreen : public ThemedLabel<LLabelStrokeGreen, LabelTheme::stroked(), LLabelGreen> {};
class LLabelStrokeRed : public ThemedLabel<LLabelStrokeRed, LabelTheme::stroked(), LLabelRed> {};
class LLabelStrokeWhite : public ThemedLabel<LLabelStrokeWhite, LabelTheme::stroked(), LLabelWhite> {};
class LLabelStrokeYellow : public ThemedLabel<LLabelStrokeYellow, LabelTheme::stroked(), LLabelYellow> {};
class LLabelStrokeNormal
    : public ThemedLabel<LLabelStrokeNormal, LabelTheme::stroked(0x000000, 0xffffff), LLabelNormal> {};

/// Yellow with a stroke; it grows twice for the language.
class LLabelTitle : public ThemedLabel<LLabelTitle, LabelTheme::local(LabelType::Colored), LLabelYellow> {
public:
    void stroke(bool isOn);

private:
    void onLoaded() override;
};

/// Yellow with a stroke and a bar under it. The bar keeps its width until `underLine` is called again.
class LLabelUnderLine : public ThemedLabel<LLabelUnderLine, LabelTheme::colored(0xffe527)> {
public:
    static constexpr int BAR_TAG = 10002;

    bool isStroke() const { return strokeSize() > 0; }
    void stroke(bool isOn, Color3 color, unsigned width);
    void underLine();

private:
    void onLoaded() override;
};

class LLabelOverflow : public ThemedLabel<LLabelOverflow, LabelTheme{}> {
public:
    /// A longer text is cut between two characters and ends in "...", within `maxBytes`.
    void setMaxString(const std::string& text, unsigned maxBytes);
};

/// These two have a font size of their own, whatever the layout says.
class LGoldenLabel : public InLayout<LGoldenLabel, engine::Label> {
    void onLoaded() override;
};

class LLevelTipsLabel : public InLayout<LLevelTipsLabel, engine::Label> {
    void onLoaded() override;
};
