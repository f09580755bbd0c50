#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Object.h"
#include "mlib/c++/android/mlib_thread.h"

namespace {

/// Ends each test as a frame ends: what it created and nobody kept is freed.
class DrainAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::drainAutoreleasePool(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mlib::setMainThread();
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DrainAfterEachTest);
    return RUN_ALL_TESTS();
}
