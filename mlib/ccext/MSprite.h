#pragma once

#include "engine/render/Sprite.h"

namespace mlib {

/// A sprite that remembers the name of its picture and can redraw it in grey: `isGray(true)`, then `reloadSrc()`.
class MSprite : public engine::Sprite {
public:
    static MSprite* create();
    /// Those with a picture give null when it is missing.
    static MSprite* create(const std::string& file);
    static MSprite* create(const std::string& file, const engine::Rect& rect);
    static MSprite* createWithTexture(engine::Texture* texture);
    static MSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect);
    static MSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static MSprite* createWithSpriteFrameName(const std::string& name);

    void initScale();

    /// The setters show with the next `reloadSrc`.
    bool isGray() const { return isGray_; }
    void isGray(bool gray);
    const std::string& srcPath() const { return srcPath_; }
    void srcPath(const std::string& path);
    void reloadSrc();

    /// Shows the picture at once, in grey if the sprite is, and makes it the source.
    bool setImage(const std::string& name) override;

private:
    bool showSource();

    std::string srcPath_;
    bool isGray_ = false;
    bool isDirty_ = false;
};

}  // namespace mlib
