#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

/// A GLSL ES fragment shader for sprites. Those in the `ShaderCache` are compiled by the renderer ahead of their first
/// sprite, any other when first drawn; one that does not compile is logged and the sprite is drawn plainly. The source
/// supplies `main` and may call `vec4 spriteColor()` (tinted, premultiplied) and `vec2 spritePoint()` (0 to 1 across
/// the picture, from its top left).
class Shader : public Object {
public:
    static Shader* create(std::string source) { return make<Shader>(std::move(source)); }
    explicit Shader(std::string source) : source_(std::move(source)) {}

    const std::string& source() const { return source_; }

private:
    std::string source_;
};

/// A shader together with one sprite's values for its uniforms.
class Material {
public:
    struct Uniform {
        int components = 1;
        std::array<float, 2> values{};
    };

    Ref<Shader> shader;
    std::map<std::string, Uniform> uniforms;
};

class ShaderCache {
public:
    /// The key of the standard program. It finds null, which is how a sprite names the standard program.
    static constexpr const char* STANDARD = "ShaderPositionTextureColor";

    static ShaderCache& shared();

    Shader* find(const std::string& key) const;
    void add(const std::string& key, Shader* shader);
    /// Counts the calls of `add`, so that the renderer can tell when there is something new to compile.
    std::size_t additions() const { return additions_; }
    const std::map<std::string, Ref<Shader>>& shaders() const { return shaders_; }

private:
    std::map<std::string, Ref<Shader>> shaders_;
    std::size_t additions_ = 0;
};

}  // namespace engine
