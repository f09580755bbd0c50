/*
 * Builds the OpenGL programs that draw sprite quads, from one fixed vertex shader and a fragment
 * shader made of a common prelude and the caller's source. Each program has its attributes tied to
 * the same three slots, so a vertex layout described once a frame serves whichever program is in
 * use. A failed build leaves the name at zero, by which the caller can tell that it must draw with
 * another program.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

enum Attribute : GLuint { POSITION, TEXTURE_POINT, COLOR };

constexpr const char* VERTEX_SOURCE = R"(
attribute vec4 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_Position = a_position; v_uv = a_uv; v_color = a_color; }
)";

// Medium precision cannot address single pixels of a whole page.
constexpr const char* FRAGMENT_PRELUDE = R"(
precision highp float;
uniform sampler2D u_texture;
uniform vec4 u_picture;
varying vec2 v_uv;
varying vec4 v_color;
vec4 spriteColor() { return texture2D(u_texture, v_uv) * v_color; }
vec2 spritePoint() { return (v_uv - u_picture.xy) / u_picture.zw; }
#line 1
)";

// A compile error is only logged here. The link then fails, and the constructor acts on that.
void attach(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char message[512] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        log::warning("Shader compiler: %s", message);
    }
    glAttachShader(program, shader);
    // This only marks the shader: OpenGL keeps it for as long as the program has it attached.
    glDeleteShader(shader);
}

void describe(Attribute attribute, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

void Program::bindVertexLayout() {
    describe(POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(TEXTURE_POINT, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, r));
}

Program::Program(const std::string& fragmentSource) : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, VERTEX_SOURCE);
    attach(name_, GL_FRAGMENT_SHADER, (FRAGMENT_PRELUDE + fragmentSource).c_str());
    // Slots take effect at the next link, so they have to be bound before it.
    glBindAttribLocation(name_, POSITION, "a_position");
    glBindAttribLocation(name_, TEXTURE_POINT, "a_uv");
    glBindAttribLocation(name_, COLOR, "a_color");
    glLinkProgram(name_);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char message[512] = "";
    glGetProgramInfoLog(name_, sizeof message, nullptr, message);
    log::error("Cannot build a shader: %s", message);
    glDeleteProgram(name_);
    // Deleting program zero does nothing, so the destructor needs no check.
    name_ = 0;
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::use() const {
    glUseProgram(name_);
}

void Program::setUniforms(const Material& material, const Vertex& topLeft, const Vertex& bottomRight) const {
    // With `u` running from 0.25 to 0.75 the width is 0.5, and `spritePoint` maps 0.375 to 0.25.
    glUniform4f(glGetUniformLocation(name_, "u_picture"), topLeft.u, topLeft.v, bottomRight.u - topLeft.u,
                bottomRight.v - topLeft.v);
    for (const auto& [name, uniform] : material.uniforms) {
        // A uniform that the source does not use has location -1, which OpenGL ignores.
        const GLint location = glGetUniformLocation(name_, name.c_str());
        (uniform.components == 1 ? glUniform1fv : glUniform2fv)(location, 1, uniform.values.data());
    }
}

}  // namespace engine
