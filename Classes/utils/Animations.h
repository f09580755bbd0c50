#pragma once

#include <string>

#include "engine/base/Prelude.h"

namespace engine {
class Action;
class Node;
class Sprite;
}  // namespace engine

// An animation NAME is the sheet NAME.plist with the frames NAME_00.png, NAME_01.png and so on.
namespace lutils {

std::string get_animation_filename(const std::string& name);
std::string get_animation_sprite_filename(const std::string& name, int frame);
/// In seconds, at 24 frames a second unless the animation was built before; 0 for an empty name.
float get_animation_duration(const std::string& name);
/// Empty unless the animation has been built, which loads its sheet.
engine::Sprite* get_sprite_for_animation(const std::string& name, float scale, int frame);
/// The action that plays the animation once.
engine::Action* animate_sheet(const std::string& name, int framesPerSecond);

/// Adds a slow loop at double size, with its bottom-left corner at `position`.
void add_effect(const std::string& name, engine::Node* layer, Point position);

/// Makes the sprite a pulsing red dot, and hides it until its screen has news.
void run_notify_animate(engine::Sprite* sprite);
/// Replaces the node's children with a glow that comes and goes.
void run_notify_lantern_animate(engine::Node* node);

// The tutorial's marks for `node`, added to `container`.
void add_newbie_frame(engine::Node* node, engine::Node* container);
/// `factor` sizes the ring around a large node.
void add_newbie_frame_animation(engine::Node* node, engine::Node* container, Point offset = {}, float factor = 1);

/// Frees the pictures that are not in use, if the device is low on memory.
void clear_cache();

}  // namespace lutils
