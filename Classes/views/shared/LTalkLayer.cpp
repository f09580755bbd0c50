/*
 * Reveals a text word by word in a label. `setShowtTextEffect` splits the text, resets the count
 * and clock and starts the timer; each tick of `updateWords` turns the elapsed time into a word
 * count, and `updateOtherWord` redraws the label. When the last word is out, the timer stops and
 * the event is dispatched.
 */
#include "Classes/views/shared/LTalkLayer.h"

#include <algorithm>
#include <numeric>

#include "engine/text/Label.h"

const LayoutLoader<LTalkLayer> LTalkLayerLoader;

namespace {
constexpr double SECONDS_PER_WORD = 0.05;
}

void LTalkLayer::setShowtTextEffect(engine::Label* label, const std::string& text) {
    if (!label || text.empty()) return;
    label->stopAllActions();
    label->setText("");
    // Stops the timer of a text that is still being typed before its state is replaced.
    unschedule(&LTalkLayer::updateWords);
    lblShow(label);
    wordCount(0);
    elapsed = 0;
    spliteStringWordByWord(text, " ");
    schedule(&LTalkLayer::updateWords, SECONDS_PER_WORD);
}

unsigned LTalkLayer::getTextLength() const {
    // The minimum of 1 keeps a fresh count of 0 from passing as complete when the text held only
    // spaces.
    return std::max<unsigned>(words.size(), 1);
}

void LTalkLayer::spliteStringWordByWord(const std::string& text, const std::string& delimiter) {
    words.clear();
    for (size_t start = text.find_first_not_of(delimiter); start != text.npos;) {
        const size_t end = text.find_first_of(delimiter, start);
        // Each word keeps one delimiter, so runs of spaces shrink to one. For the last word `end`
        // is `npos`: `substr` stops at the text's end and the next search ends the loop.
        words.push_back(text.substr(start, end - start) + delimiter);
        start = text.find_first_not_of(delimiter, end);
    }
}

void LTalkLayer::updateWords(float seconds) {
    elapsed += seconds;
    // The count follows the clock, so a late tick catches up.
    const auto due = static_cast<unsigned>(elapsed / SECONDS_PER_WORD);
    // After 0.12 seconds two words are due. The first tick shows at least one.
    wordCount(isHasAllDisplayed() ? getTextLength() : std::max(due, 1u));
    updateOtherWord();
}

void LTalkLayer::updateOtherWord() {
    wordCount(std::min<unsigned>(wordCount(), words.size()));
    if (lblShow()) lblShow()->setText(std::accumulate(words.begin(), words.begin() + wordCount(), std::string()));
    if (wordCount() < words.size()) return;
    unschedule(&LTalkLayer::updateWords);
    dispatchEvent(EVENT_TALK_HAS_SHOW_ALL);
}

void LTalkLayer::onExit() {
    if (lblShow()) lblShow()->stopAllActions();
    Layer::onExit();
}
