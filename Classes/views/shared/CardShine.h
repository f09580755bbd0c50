#pragma once

#include <initializer_list>

namespace mlib {
class MRemoteSprite;
}

/// The foil-like reflection on six-star items. It follows the phone's tilt, and costs its picture a draw call.
class CardShine {
public:
    static constexpr const char* SHADER_KEY = "ShaderCardShineEffect";
    static constexpr unsigned STAR = 6;

    /// Puts the shine's shader in the cache, so that it is ready before the first six-star item shows.
    static void registerShader();

    bool isOn() const { return isOn_; }
    void setOn(bool on) { isOn_ = on; }
    /// Gives this icon a phase of its own, so that neighbours do not flash in step.
    void reseed();
    /// Before each drawing: the picture that shows gets the shine or, when that is off, the standard program.
    void apply(std::initializer_list<mlib::MRemoteSprite*> pictures) const;

private:
    float seed_ = 0;
    bool isOn_ = false;
};
