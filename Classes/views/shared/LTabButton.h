#pragma once

#include <string>

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/ccext/MTabButton.h"

namespace engine {
class Sprite;
}

/// A tab. Code selects it; selected, it lies above its neighbours and takes no touch. Its natural height is 64.
class LTabButton : public InLayout<LTabButton, MTabButton> {
public:
    /// The x, y, width and height of `insets` are the left, bottom, right and top insets.
    void setBgForStates(const std::string& normal, const std::string& selected, const std::string& disabled,
                        const Rect& insets);
    /// Left of the title, or in the middle when there is none.
    void addIcon(const std::string& file) override;

    void setSelected(bool selected) override;
    bool touchBegan(const engine::Touch& touch) override;
    void layout() override;

protected:
    /// Gives the tab these backgrounds and the family's title style. A skin calls it from its `onLoaded`.
    void dress(const std::string& normal, const std::string& selected, const std::string& disabled, const Rect& insets);
    void widenToFitTitle();
    void onLoaded() override;

private:
    void placeIcon();

    Ref<engine::Sprite> icon;
};

/// A tab that widens to fit its title.
class LTabButtonAdjust : public InLayout<LTabButtonAdjust, LTabButton> {
protected:
    void onLoaded() override;
};

/// A smaller tab, 56 high, for a second row.
class LSubTabButton : public InLayout<LSubTabButton, LTabButton> {
protected:
    void onLoaded() override;
};

class LSubTabButtonAdjust : public InLayout<LSubTabButtonAdjust, LSubTabButton> {
protected:
    void onLoaded() override;
};

class LYellowTabButton : public InLayout<LYellowTabButton, LTabButton> {
protected:
    void onLoaded() override;
};

/// A tab that keeps the look of its layout and takes touches while selected too.
class LTabCommonButton : public InLayout<LTabCommonButton, MTabButton> {
public:
    bool touchBegan(const engine::Touch& touch) override;

protected:
    void onLoaded() override;
};
