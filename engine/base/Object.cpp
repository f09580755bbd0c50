#include "engine/base/Object.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<std::size_t> liveObjects{0};

/// Never destroyed: static objects may still autorelease while the process exits.
std::vector<Object*>& autoreleasePool() {
    static auto* pool = new std::vector<Object*>;
    return *pool;
}

/// The count of an object in its destructor, so that a passing `Ref` to it cannot destroy it a second time.
constexpr std::uint32_t DYING = 1u << 30;

}  // namespace

detail::Lifeline* detail::holdLifeline(Object* object) {
    if (!object || object->references_ >= DYING) return nullptr;
    if (!object->lifeline_) object->lifeline_ = new Lifeline{object, 1};
    ++object->lifeline_->holders;
    return object->lifeline_;
}

void detail::dropLifeline(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
}

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    cutLifeline();
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Object::autorelease() {
    autoreleasePool().push_back(this);
}

std::size_t Object::liveCount() {
    return liveObjects.load(std::memory_order_relaxed);
}

void Object::destroy() {
    references_ = DYING;
    cutLifeline();  // before any destructor runs, so that no weak link yields a half-destroyed object
    delete this;
}

void Object::cutLifeline() {
    if (!lifeline_) return;
    lifeline_->object = nullptr;
    detail::dropLifeline(std::exchange(lifeline_, nullptr));
}

void drainAutoreleasePool() {
    // A destructor may autorelease more.
    while (!autoreleasePool().empty()) {
        for (Object* object : std::exchange(autoreleasePool(), {})) object->release();
    }
}

}  // namespace engine
