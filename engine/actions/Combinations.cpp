/*
 * Builds actions out of other actions by turning the time of the whole into the time of its parts.
 * The whole adopts its parts, starts each when its moment comes, seeks it in the part's own
 * seconds and stops it at its end; parts still open are stopped with the whole. An enclosing ease
 * may ask for a moment before the start, after the end or earlier than the last one, but finished
 * parts are not reopened.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"

namespace engine::actions {

namespace {

constexpr float FOREVER = std::numeric_limits<float>::infinity();

bool hasReached(double seconds, double moment) {
    return seconds >= moment - TIME_TOLERANCE;
}

/// An action made of others.
class Combination : public Action {
public:
    float duration() const override { return duration_; }

protected:
    explicit Combination(const std::vector<Action*>& parts) {
        for (Action* part : parts)
            if (part) parts_.emplace_back(adopt(part));
        // Keeps parts_ from being empty, so that front() is valid in the combinations of one
        // action even when that action is null.
        if (parts_.empty()) parts_.emplace_back(adopt(delay(0)));
    }

    std::vector<Action*> mapParts(Action* (Action::*derive)()) const {
        std::vector<Action*> derived;
        for (Action* part : parts_) derived.push_back((part->*derive)());
        return derived;
    }
    // Shows the part's last state before detaching it. Completing it again has no effect until it
    // is started anew.
    static void completePart(Action& part) {
        seekPart(part, part.duration());
        stopPart(part);
    }
    void onStop() override {
        for (Action* part : parts_) stopPart(*part);
    }

    std::vector<Ref<Action>> parts_;
    float duration_ = 0;
};

class Sequence final : public Combination {
public:
    explicit Sequence(const std::vector<Action*>& steps) : Combination(steps) {
        double total = 0;
        for (const Action* step : parts_) total += step->duration();
        duration_ = static_cast<float>(total);
    }

    Action* copy() override { return sequence(mapParts(&Action::copy))->withTag(tag()); }
    Action* reverse() override {
        const auto steps = mapParts(&Action::reverse);
        return sequence(std::vector(steps.rbegin(), steps.rend()));
    }

private:
    // Starts no step yet: seek starts each in its turn, so that it reads the node as the earlier
    // steps left it.
    void onStart() override {
        current_ = 0;
        currentStart_ = 0;
        isCurrentStarted_ = false;
    }

    // One call may pass several steps. With steps of 0.3 and 1 second, seeking 0.5 completes the
    // first, moves currentStart_ to 0.3 and shows the second at 0.2.
    void seek(double seconds) override {
        for (; current_ < parts_.size(); ++current_) {
            Action& step = *parts_[current_];
            if (!isCurrentStarted_) {
                // After a cancellation the instant steps that follow still run, up to the first
                // one that takes time.
                if (isCancelled() && step.duration() > 0) return;
                startPart(step);
                isCurrentStarted_ = true;
            }
            const bool isLast = current_ + 1 == parts_.size();
            if (isLast && seconds >= duration_) {
                // The last step stays open, since an ease may overshoot the end and come back.
                seekPart(step, step.duration() + (seconds - duration_));
                return;
            }
            // Once the whole duration is reached, steps before the last are completed without
            // comparing moments, so rounding in the summed durations can't hold one back.
            if (isLast || (seconds < duration_ && !hasReached(seconds, currentStart_ + step.duration()))) {
                // Only the first step may get a time below zero, with which an ease undershoots
                // the start.
                seekPart(step, current_ == 0 ? seconds : std::max(0.0, seconds - currentStart_));
                return;
            }
            completePart(step);
            currentStart_ += step.duration();
            isCurrentStarted_ = false;
        }
    }

    size_t current_ = 0;
    double currentStart_ = 0;
    bool isCurrentStarted_ = false;
};

class Parallel final : public Combination {
public:
    explicit Parallel(const std::vector<Action*>& parts) : Combination(parts) {
        for (const Action* part : parts_) duration_ = std::max(duration_, part->duration());
    }

    Action* copy() override { return parallel(mapParts(&Action::copy))->withTag(tag()); }
    Action* reverse() override {
        std::vector<Action*> parts;
        // Parts that ended early have to start late in reverse: beside a part of 3 seconds, one of
        // 1 second waits 2 first.
        for (Action* part : parts_) parts.push_back(sequence(delay(duration_ - part->duration()), part->reverse()));
        return parallel(parts);
    }

private:
    void onStart() override {
        for (Action* part : parts_) startPart(*part);
    }

    void seek(double seconds) override {
        for (Action* part : parts_) {
            // Shorter parts are closed at their end; the longest stay open, so that an ease can
            // carry them past it, until onStop.
            if (part->duration() < duration_ && hasReached(seconds, part->duration()))
                completePart(*part);
            else
                seekPart(*part, seconds);
        }
    }
};

class Repeat final : public Combination {
public:
    static constexpr unsigned ENDLESS = std::numeric_limits<unsigned>::max();

    Repeat(Action* action, unsigned times) : Combination({action}), times_(times) {
        if (times > 0) duration_ = times == ENDLESS ? FOREVER : round().duration() * static_cast<float>(times);
    }

    Action* copy() override { return make<Repeat>(round().copy(), times_)->withTag(tag()); }
    Action* reverse() override { return make<Repeat>(round().reverse(), times_); }

private:
    Action& round() const { return *parts_.front(); }

    void onStart() override {
        roundsDone_ = 0;
        roundStart_ = 0;
        isRoundStarted_ = false;
    }

    // A long step catches up on the rounds it passes: with three rounds of 0.5 seconds, seeking
    // 1.2 completes two and shows the third at 0.2.
    void seek(double seconds) override {
        const double length = round().duration();
        while (roundsDone_ < times_) {
            if (!std::exchange(isRoundStarted_, true)) startPart(round());
            if (seconds < duration_ && !hasReached(seconds, roundStart_ + length)) {
                seekPart(round(), std::max(0.0, seconds - roundStart_));
                return;
            }
            completePart(round());
            ++roundsDone_;
            roundStart_ += length;
            isRoundStarted_ = false;
            // An endless repeat of something that takes no time runs once a frame.
            if (isCancelled() || (times_ == ENDLESS && length < TIME_TOLERANCE)) return;
        }
    }

    unsigned times_;
    unsigned roundsDone_ = 0;
    double roundStart_ = 0;
    bool isRoundStarted_ = false;
};

class Speed final : public Combination {
public:
    // At rate 2 an inner action of 3 seconds takes 1.5. A rate of zero or less holds it at its
    // start forever.
    Speed(Action* action, float rate) : Combination({action}), rate_(std::max(0.f, rate)) {
        duration_ = rate_ > 0 ? inner().duration() / rate_ : FOREVER;
    }

    Action* copy() override { return speed(inner().copy(), rate_)->withTag(tag()); }
    Action* reverse() override { return speed(inner().reverse(), rate_); }

private:
    Action& inner() const { return *parts_.front(); }
    void onStart() override { startPart(inner()); }
    void seek(double seconds) override {
        // The end is matched exactly, since dividing by the rate and multiplying again may miss
        // the inner duration by a rounding error.
        seekPart(inner(), seconds == duration_ ? inner().duration() : seconds * rate_);
    }

    float rate_;
};

class Ease final : public Combination {
public:
    Ease(Action* action, std::function<float(float)> curve) : Combination({action}), curve_(std::move(curve)) {
        duration_ = inner().duration();
    }

    Action* copy() override { return ease(inner().copy(), curve_)->withTag(tag()); }
    Action* reverse() override {
        // Mirrors the curve in time and in progress: where t * t gives 0.25 halfway, its reverse
        // gives 0.75.
        return ease(inner().reverse(), [curve = curve_](float t) { return 1 - curve(1 - t); });
    }

private:
    Action& inner() const { return *parts_.front(); }
    void onStart() override { startPart(inner()); }
    void seek(double seconds) override {
        // The curve is skipped at and beyond both ends, so the last state is exact whatever it
        // returns, and for zero or infinite durations, which yield no usable progress.
        const bool isUnderWay = seconds > 0 && seconds < duration_ && std::isfinite(duration_);
        seekPart(inner(), isUnderWay ? curve_(static_cast<float>(seconds / duration_)) * duration_ : seconds);
    }

    std::function<float(float)> curve_;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps);
}

Action* parallel(const std::vector<Action*>& parts) {
    return make<Parallel>(parts);
}

Action* repeat(Action* action, unsigned times) {
    return make<Repeat>(action, times);
}

Action* repeatForever(Action* action) {
    return make<Repeat>(action, Repeat::ENDLESS);
}

Action* speed(Action* action, float rate) {
    return make<Speed>(action, rate);
}

Action* ease(Action* action, std::function<float(float)> curve) {
    return curve ? make<Ease>(action, std::move(curve)) : action;
}

}  // namespace engine::actions
