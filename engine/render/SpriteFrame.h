#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture (pixels, origin top left). It never changes, so any number of sprites can share it.
class SpriteFrame : public Object {
public:
    /// Both give null for a null texture.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    /// The cached frame of that name, else the whole image file. Null for an empty name, and for a missing image,
    /// which is logged.
    static SpriteFrame* named(const std::string& name);

    SpriteFrame(Texture* texture, const Rect& rect, std::string name = {});

    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Size size() const { return rect_.size; }
    /// The frame or file name; empty for a frame made in code.
    const std::string& name() const { return name_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    std::string name_;
};

/// The name under which to load an image that `file` refers to: the one beside `file` if it exists.
std::string imageBeside(const std::string& file, const std::string& image);

/// Frames by name, mostly those of sprite sheets.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Caches the frames of a sheet and returns their names in file order. A missing or broken sheet is logged and
    /// has none.
    std::vector<std::string> loadSheet(const std::string& file);
    /// Has the sheet's property list read and parsed on a thread of its own, for the next `loadSheet` of it, which
    /// waits for it if need be.
    void readAhead(const std::string& file);
    /// Null when no frame has that name; never reads a file.
    SpriteFrame* find(const std::string& name) const;
    void add(const std::string& name, SpriteFrame* frame);
    void clear();

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace engine
