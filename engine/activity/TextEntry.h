#pragma once

#include <functional>
#include <string>

namespace engine {

/// The platform's text-entry dialogue, which edit boxes and text views open to get a text from the player.
struct TextEntry {
    enum class Mode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class Flag { Password, Sensitive, CapitalWords, CapitalSentences, CapitalLetters, None };
    enum class ReturnKey { Default, Done, Send, Search, Go };

    static constexpr const char* METHOD = "showEditTextDialog";
    static constexpr const char* SIGNATURE = "(Ljava/lang/String;Ljava/lang/String;IIII)V";
    /// The entry point through which the dialogue answers: whether the player confirmed, and the text.
    static constexpr const char* NATIVE_RESULT = "nativeSetEditTextDialogResult";

    std::string title;
    std::string text;
    Mode mode = Mode::SingleLine;
    Flag flag = Flag::None;
    ReturnKey returnKey = ReturnKey::Default;
    int maxLength = -1;  ///< In characters; below 1 there is no limit.

    /// Opens the dialogue in place of any other. One of the callbacks runs on a later frame, so they must hold a
    /// Ref or a Weak to their view. Yields false, and calls neither, when the platform has no dialogue.
    bool open(std::function<void(const std::string& text)> onConfirmed, std::function<void()> onCancelled = {}) const;
};

}  // namespace engine
