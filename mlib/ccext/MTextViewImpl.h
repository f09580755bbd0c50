#pragma once

#include "mlib/ccext/MTextView.h"

namespace mlib {

/// The platform's half of a text view: it shows the text and gets a new one from the player.
class MTextViewImpl {
public:
    explicit MTextViewImpl(MTextView* view) : view_(view) {}
    virtual ~MTextViewImpl() = default;

    MTextView* getTextView() const { return view_; }
    MTextViewDelegate* getDelegate() const { return view_->getDelegate(); }

    virtual void initWithSize(engine::Size size) = 0;
    virtual void setContentSize(engine::Size size) = 0;
    virtual void setFont(const std::string& name, int size) = 0;
    virtual void setFontColor(engine::Color3 color) = 0;
    virtual int getMaxLength() const = 0;
    virtual void setMaxLength(int length) = 0;
    virtual float getMaxHeight() const = 0;
    virtual void setMaxHeight(float height) = 0;
    virtual std::string getText() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void openKeyboard() = 0;

    // Only a platform that edits in place, rather than in a dialogue, has a use for these.
    virtual bool isEditing() const { return false; }
    virtual void closeKeyboard() {}
    virtual void doAnimationWhenKeyboardMove(float /*duration*/, float /*offset*/) {}

private:
    MTextView* view_;  ///< Owns this.
};

/// Each platform defines it.
std::unique_ptr<MTextViewImpl> __createSystemTextView(MTextView* view);

}  // namespace mlib
