/*
 * Keeps shaders by key in one process-long cache; adding under a known key replaces the shader and
 * still counts as an addition.
 */
#include "engine/render/Shader.h"

namespace engine {

ShaderCache& ShaderCache::shared() {
    static auto& cache = *new ShaderCache;
    return cache;
}

Shader* ShaderCache::find(const std::string& key) const {
    const auto found = shaders_.find(key);
    return found == shaders_.end() ? nullptr : found->second.get();
}

void ShaderCache::add(const std::string& key, Shader* shader) {
    shaders_[key] = shader;
    ++additions_;
}

}  // namespace engine
