#pragma once

#include <string>

namespace drive {

/// Notices a player who is stuck. It counts the time that frames took, so a jump of the clock is no wait.
class Watchdog {
public:
    void addTime(double seconds) {
        deafFor_ += seconds;
        unchangedFor_ += seconds;
    }

    /// Call it when a finger has come down.
    void noteTouch();
    /// Throws a Failure when no touch has been taken for a minute, or when none has led anywhere for five.
    void check();

private:
    std::string views_;
    double deafFor_ = 0;
    double unchangedFor_ = 0;
};

}  // namespace drive
