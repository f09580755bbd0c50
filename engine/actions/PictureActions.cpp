/*
 * Builds the actions that fill a ProgressTimer and play frame animations on a Sprite. Both are
 * Tweens whose starters check the kind of node and return an empty Run for the wrong one, so the
 * action then lasts its time without effect.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/actions/Tween.h"
#include "engine/base/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

namespace engine::actions {

namespace {

using Run = Tween::Run;

Run filling(Node& node, std::optional<float> from, float to) {
    auto* bar = cast<ProgressTimer>(&node);
    if (!expect(bar, "A progress action needs a ProgressTimer")) return {};
    // The fallback is evaluated even when from is given, so this must stay below the check on bar.
    const float start = from.value_or(bar->percentage());
    return {[bar, start, to](float t) { bar->setPercentage(std::lerp(start, to, t)); }};
}

/// What an animate action plays, fixed when the action is made.
struct Film {
    std::vector<Ref<SpriteFrame>> frames;
    float frameDelay = 0;
    unsigned loops = 1;
    bool restoresOriginalFrame = false;

    size_t length() const { return frames.size() * loops; }
    SpriteFrame* frameAt(float progress) const {
        // The nudge keeps a frame from coming late when the clock falls just short of its moment.
        const auto shown = static_cast<size_t>(std::max(0.f, progress * static_cast<float>(length()) + 1e-3f));
        // Needs a length above 0, which playing checks first. With 4 frames and 2 loops, progress
        // 0.625 gives 5 and so frame 1; progress 1 gives 8, held to 7, the last frame. Negative
        // progress from an easing is raised to 0 before the unsigned cast.
        return frames[std::min(shown, length() - 1) % frames.size()];
    }
};

Run playing(Node& node, const Film& film) {
    auto* sprite = cast<Sprite>(&node);
    if (film.length() == 0 || !expect(sprite, "An animate action needs a Sprite")) return {};
    Run run{[sprite, film](float t) { sprite->setFrame(film.frameAt(t)); }};
    if (film.restoresOriginalFrame)
        run.stop = [sprite, original = Ref(sprite->frame())] { sprite->setFrame(original); };
    return run;
}

Action* play(const Film& film) {
    const auto backwards = [film] {
        Film reversed = film;
        // Reversing one pass is enough: ABC looped twice, played backwards, is CBA looped twice.
        std::reverse(reversed.frames.begin(), reversed.frames.end());
        return play(reversed);
    };
    return Tween::create(
        film.frameDelay * static_cast<float>(film.length()), [film](Node& node) { return playing(node, film); },
        backwards);
}

}  // namespace

Action* progressTo(float seconds, float percent) {
    return Tween::create(seconds, [=](Node& node) { return filling(node, std::nullopt, percent); });
}

Action* progressFromTo(float seconds, float from, float to) {
    return Tween::create(
        seconds, [=](Node& node) { return filling(node, from, to); },
        [=] { return progressFromTo(seconds, to, from); });
}

Action* animate(Animation* animation) {
    // A missing animation still yields an action, one that ends without showing anything.
    if (!animation) return delay(0);
    return play({animation->frames(), animation->frameDelay(), animation->loops(), animation->restoresOriginalFrame()});
}

}  // namespace engine::actions
