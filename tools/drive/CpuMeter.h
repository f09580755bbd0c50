#pragma once

#include <ctime>

namespace drive {

/// Adds up the processor time that this thread spends on chosen work. Unlike the wall clock, it leaves out waiting and
/// what other threads and programs do meanwhile.
class CpuMeter {
public:
    template <class Work>
    void count(Work&& work) {
        const double start = read(CLOCK_THREAD_CPUTIME_ID);
        work();
        millis_ += read(CLOCK_THREAD_CPUTIME_ID) - start;
    }

    double millis() const { return millis_; }

    /// What all threads have used since the process was started.
    static double processMillis() { return read(CLOCK_PROCESS_CPUTIME_ID); }

private:
    static double read(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

    double millis_ = 0;
};

}  // namespace drive
