#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <optional>
#include <string>

namespace engine {
class Node;
class Scale9Sprite;
class Sprite;
class SpriteFrame;
class Texture;
}  // namespace engine

// Pictures by name, grey and masked pictures, and the size of a node. A call that fails changes nothing.
namespace mlib {

/// What the `change_` functions answer.
enum ChangeResult { CHANGED = 0, BAD_ARGUMENT = -1, NO_IMAGE = -2, NO_TEXTURE = -3 };

/// The cached frame of that name, else the whole image file; null when there is neither.
engine::SpriteFrame* get_sprite_frame(const std::string& name);
/// A grey copy of that frame, made once.
engine::SpriteFrame* get_gray_sprite_frame(const std::string& name);

/// An `MSprite` keeps its grey state. An empty or unknown name leaves the picture as it is.
void change_sprite_frame(engine::Sprite* sprite, const std::string& name);
/// `insets` holds the left, right, top and bottom inset, in that order.
ChangeResult change_s9sprite_frame(engine::Scale9Sprite* sprite, const std::string& name, engine::Size size,
                                   const engine::Rect& insets = {});
ChangeResult change_sprite_texture_to_gray(engine::Sprite* sprite, const std::string& file);
ChangeResult change_sprite_texture_by_mask(engine::Sprite* sprite, const std::string& file, const std::string& maskFile,
                                           bool gray = false);

/// The pixels of a file, which the caller may change. Null, silently, for a file that is missing or no image.
engine::Image* get_ccimage(const std::string& file);
/// The image cut out by the red channel of a mask of the same size.
engine::Image* get_special_ccimage(const std::string& file, const std::string& maskFile);
engine::Texture* create_mask_texture_by_opacity(const std::string& file, const std::string& maskFile, bool gray);
/// What `get_special_ccimage` makes, grayed if asked, read and made on any thread. Nothing, with an error, when either
/// file is missing or their sizes differ.
std::optional<engine::Image::Pixels> get_special_pixels(const std::string& file, const std::string& maskFile,
                                                        bool gray);
/// The same texture as `create_mask_texture_by_opacity`, made when it is first drawn, by a decoding thread as the
/// screen that shows it is drawn; at once for a file that cannot be measured.
engine::Texture* create_mask_texture_ahead(const std::string& file, const std::string& maskFile, bool gray);

/// Scaled for a plain sprite, button, nine-slice sprite or bitmap label; the bare content size for any other class.
engine::Size get_content_size(engine::Node* node);

/// A new list of the same objects.
template <class T>
engine::Array<T> create_ccarray_without_copy(const engine::Array<T>& array) {
    return array.copy();
}

}  // namespace mlib
