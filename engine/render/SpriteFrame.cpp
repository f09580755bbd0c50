#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"

namespace engine {
namespace {

std::string imageOfSheet(const std::string& file, const Plist& sheet) {
    const std::string& named = sheet["image"].asString();
    return named.empty() ? file.substr(0, file.rfind('.')) + ".png" : imageBeside(file, named);
}

}  // namespace

std::string imageBeside(const std::string& file, const std::string& image) {
    const std::string beside = file.substr(0, file.rfind('/') + 1) + image;
    return files::exists(beside) ? beside : image;
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, texture->bounds()) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return texture ? make<SpriteFrame>(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::named(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::shared().find(name)) return frame;
    Texture* texture = TextureCache::shared().load(name);
    return texture ? make<SpriteFrame>(texture, texture->bounds(), name) : nullptr;
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, std::string name)
    : texture_(texture), rect_(rect), name_(std::move(name)) {}

SpriteFrameCache& SpriteFrameCache::shared() {
    static auto& cache = *new SpriteFrameCache;
    return cache;
}

std::vector<std::string> SpriteFrameCache::loadSheet(const std::string& file) {
    if (const auto loaded = sheets_.find(file); loaded != sheets_.end()) return loaded->second;
    const Plist sheet = Plist::load(file);
    if (!sheet) return {};
    if (!sheet["frames"].isDictionary()) {
        log::error("The sheet %s has no frames", file.c_str());
        return {};
    }
    if (sheet["frames"].items().empty()) return {};
    Texture* texture = TextureCache::shared().load(imageOfSheet(file, sheet));
    if (!texture) return {};

    std::vector<std::string> names;
    for (const Plist& frame : sheet["frames"].items()) {
        const std::vector<float> numbers = frame.asNumbers();
        if (numbers.size() != 4) {
            log::error("The sheet %s gives no rectangle for %s", file.c_str(), frame.key().c_str());
            continue;
        }
        const Rect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
        frames_[frame.key()] = makeRef<SpriteFrame>(texture, rect, frame.key());
        names.push_back(frame.key());
    }
    return sheets_[file] = names;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    frames_[name] = frame;
}

void SpriteFrameCache::clear() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
