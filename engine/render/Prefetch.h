#pragma once

namespace engine {

class Image;
class Node;
class Texture;

/// Pictures that are about to be needed in the middle of an animation, where decoding them would make it stutter.
namespace prefetch {

/// Has the texture's file decoded on a thread of the decoder's, from the next frame that is drawn on; where nothing
/// draws, nothing is decoded. A texture that is drawn before its turn comes is decoded then, as any other. One that
/// has its pixels already keeps them the longest of the decoded files.
void request(Texture* texture);
/// For the cache: a file's texture that has just been loaded, as a screen is built. The next frame that is drawn most
/// likely shows it, so it is requested, unless by then nothing but the cache holds it. The decoder has a few threads,
/// so that a new screen's pictures are decoded side by side.
void expect(Texture* texture);
/// The same for the pictures of every sprite in the tree, shown or not yet.
void requestTree(const Node* root);
/// For the renderer, once a frame: hands the new requests to the decoding thread, and the pixels that it has
/// finished to their textures.
void decodeRequested();
/// Waits until the decoding thread has finished what it was given. A driver that runs frames faster than a phone
/// calls it between frames, as the phone's other processor keeps pace.
void awaitDecoding();
/// For a texture that needs its pixels now: those of its request, waiting while they are being decoded, or until a
/// decoding thread has taken it up and decoded it. Null when there was none, or when the file turned out to be broken.
Image* take(const Texture& texture);

}  // namespace prefetch
}  // namespace engine
