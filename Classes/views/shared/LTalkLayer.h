#pragma once

#include <string>
#include <vector>

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Label;
}

/// Types a text into a label, twenty words a second.
class LTalkLayer : public InLayout<LTalkLayer>, public mlib::MEventDispatcher {
public:
    /// Posted once for each text, with its last word.
    static constexpr const char* EVENT_TALK_HAS_SHOW_ALL = "EVENT_TALK_HAS_SHOW_ALL";

    Property<Ref<engine::Label>> lblShow;
    /// The words shown so far. Set to `getTextLength()`, it makes the next tick show the whole text.
    Property<unsigned> wordCount;

    /// An empty text changes nothing.
    void setShowtTextEffect(engine::Label* label, const std::string& text);
    bool isHasAllDisplayed() const { return wordCount() >= getTextLength(); }
    /// In words; at least 1.
    unsigned getTextLength() const;
    /// The timer that types.
    void updateWords(float seconds);

    void onExit() override;

private:
    void spliteStringWordByWord(const std::string& text, const std::string& delimiter);
    void updateOtherWord();

    std::vector<std::string> words;
    float elapsed = 0;
};
