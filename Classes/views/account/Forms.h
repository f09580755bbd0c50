#pragma once

#include <initializer_list>

#include "Classes/views/common/View.h"
#include "engine/controls/EditBox.h"
#include "mlib/ccext/MScreenManager.h"

class LHttpRequest;
class LHttpResponse;

/// A popup with text fields and one line for what is wrong with them.
class LAccountForm : public engine::Layer, public engine::LayoutClient {
protected:
    static constexpr Color3 ERROR_COLOR{255, 0, 0};

    /// The forms are on parchment: dark text, and a grey placeholder without an outline.
    static void styleFields(std::initializer_list<engine::EditBox*> fields);

    void bind(engine::Bindings& layout) override;
    void close();
    /// Shows the translation of `error` in the error line, or hides the line for null. Tells whether there is one.
    bool showError(const char* error);
    /// An error callback that takes any refusal by the server to mean `error`. A request that got no proper answer
    /// says nothing about the fields, and is left to the general handling.
    std::function<void(LHttpResponse&)> refusalMeans(const char* error);
    /// Asks for the mail that resets the password; its success closes the form. The caller sends it.
    LHttpRequest* createResetMailRequest(const std::string& email);

    Ref<engine::Label> lblError;
};

namespace account {

/// Opens a view as a modal popup that scales in.
template <class View>
View* openForm() {
    View* view = View::createWithCCB(engine::winSize());
    mlib::MScreenManager::popupWithAnimation(view);
    return view;
}

}  // namespace account
