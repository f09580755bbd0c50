#pragma once

/// What the main scene's tab stack tells a view. A tab need not derive from it; it then hears nothing, and the stage
/// stays in sight behind it.
class LMainSceneTab {
public:
    /// The view has finished sliding in; also when a pop reveals it again.
    virtual void onTabShown() { reloadData(); }
    virtual void onTabHidden() {}
    virtual void onTabWillHide() {}
    /// Only before an animated slide.
    virtual void onTabWillShow() {}
    virtual void reloadData() {}

protected:
    /// Views are owned through their node base.
    ~LMainSceneTab() = default;
};
