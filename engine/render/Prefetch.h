#pragma once

namespace engine {

class Texture;

/// Pictures that are about to be needed in the middle of an animation, where decoding them would make it stutter.
namespace prefetch {

/// Has the texture decoded before the next frame that is drawn. Where nothing draws, nothing is decoded.
void request(Texture* texture);
/// For the renderer.
void decodeRequested();

}  // namespace prefetch
}  // namespace engine
