#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Material;

/// One corner of a quad as the programs read it: clip-space position, texture coordinates, premultiplied tint.
struct Vertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
};

/// A linked OpenGL program that draws `Vertex` quads with the given fragment source (see `Shader`).
class Program {
public:
    static constexpr const char* STANDARD = "void main() { gl_FragColor = spriteColor(); }";
    /// For stencil masks: what is nearly transparent does not count as drawn.
    static constexpr const char* MASK =
        "void main() { vec4 color = spriteColor(); if (color.a < 0.05) discard; gl_FragColor = color; }";

    /// Describes `Vertex` to OpenGL, for the array buffer that is bound.
    static void bindVertexLayout();

    explicit Program(const std::string& fragmentSource);
    ~Program();
    Program(const Program&) = delete;

    /// False when the source did not compile, which has been logged.
    bool isValid() const { return name_ != 0; }
    void use() const;
    /// Sets the material's uniforms, and the corners of the picture for `spritePoint`. The program must be in use.
    void setUniforms(const Material& material, const Vertex& topLeft, const Vertex& bottomRight) const;

private:
    unsigned name_ = 0;
};

}  // namespace engine
