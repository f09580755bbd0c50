#include "engine/render/Prefetch.h"

#include <map>

#include "engine/render/Texture.h"

namespace engine::prefetch {
namespace {

std::map<std::uint64_t, Weak<Texture>>& requested() {
    static auto& byId = *new std::map<std::uint64_t, Weak<Texture>>;
    return byId;
}

}  // namespace

void request(Texture* texture) {
    if (texture) requested()[texture->id()] = texture;
}

void decodeRequested() {
    for (const auto& [id, link] : std::exchange(requested(), {})) {
        if (Texture* texture = link) texture->image();
    }
}

}  // namespace engine::prefetch
