/*
 * Finds, builds and swaps the pictures that nodes show, working on raw pixels for the grey and
 * masked ones. Masked pictures are decoded together with their mask and cut out by `cutOut`,
 * either as images for a texture made at once or as plain buffers for one made later. The
 * functions that answer a `ChangeResult` look their picture up before they touch the sprite, so a
 * failure leaves it as it was.
 */
#include "mlib/ccext/MNodeUtils.h"

#include <cstring>

#include "engine/controls/Button.h"
#include "engine/files/Files.h"
#include "engine/render/Alpha.h"
#include "engine/render/Image.h"
#include "engine/render/Prefetch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MFileDownloader.h"
#include "mlib/ccext/MSprite.h"
#include "mlib/ccext/MUtils.h"

using namespace engine;

namespace mlib {
namespace {

constexpr const char* GRAY_KEY_SUFFIX = "#gray";
/// A mask is a JPEG, so its black is not quite black.
constexpr int DARKEST_VISIBLE_MASK = 127;

// Takes only the frame's area out of its sheet: for a frame at (64, 32), pixel (0, 0) of the copy
// is pixel (64, 32) of the sheet. Null when the texture has no image to read.
Image* copyPixels(const SpriteFrame& frame) {
    const Image* sheet = frame.texture()->image();
    if (!sheet) return nullptr;
    const Rect& area = frame.rect();
    Image* copy = Image::create(area.size.width, area.size.height);
    for (int y = 0; y < copy->height(); ++y) {
        for (int x = 0; x < copy->width(); ++x) copy->setPixel(x, y, sheet->pixel(area.minX() + x, area.minY() + y));
    }
    return copy;
}

void straighten(std::span<std::uint8_t> pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += Image::BYTES_PER_PIXEL) {
        std::uint32_t pixel;
        // Copied through a local, because a byte buffer may not be read as 32-bit integers
        // directly.
        std::memcpy(&pixel, &pixels[at], sizeof pixel);
        pixel = alpha::straight(pixel);
        std::memcpy(&pixels[at], &pixel, sizeof pixel);
    }
}

// The first byte of each mask pixel becomes the alpha: 200 gives alpha 200 and keeps the colour,
// 126 clears all four bytes. Both spans are walked by one index, so callers must compare their
// lengths first.
void cutOut(std::span<std::uint8_t> pixels, std::span<const std::uint8_t> maskPixels) {
    for (std::size_t i = 0; i < pixels.size(); i += Image::BYTES_PER_PIXEL) {
        if (maskPixels[i] >= DARKEST_VISIBLE_MASK)
            pixels[i + 3] = maskPixels[i];
        else
            std::fill_n(&pixels[i], Image::BYTES_PER_PIXEL, 0);
    }
}

}  // namespace

SpriteFrame* get_sprite_frame(const std::string& name) {
    return SpriteFrame::named(name);
}

SpriteFrame* get_gray_sprite_frame(const std::string& name) {
    const std::string key = name + GRAY_KEY_SUFFIX;
    Texture* texture = TextureCache::shared().find(key);
    if (!texture) {
        const SpriteFrame* colored = get_sprite_frame(name);
        Image* image = colored ? copyPixels(*colored) : nullptr;
        if (!image) return nullptr;
        image_to_gray(image);
        texture = TextureCache::shared().add(key, image);
    }
    // Each call makes a new frame over the one cached texture. It spans the whole texture, since
    // the copy has no sheet around it.
    return make<SpriteFrame>(texture, texture->bounds(), name);
}

void change_sprite_frame(Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (auto* reloadable = cast<MSprite>(sprite)) {
        reloadable->srcPath(name);
        reloadable->reloadSrc();
    } else if (SpriteFrame* frame = get_sprite_frame(name)) {
        sprite->setFrame(frame);
    }
}

ChangeResult change_s9sprite_frame(Scale9Sprite* sprite, const std::string& name, Size size, const Rect& insets) {
    if (!sprite || name.empty()) return BAD_ARGUMENT;
    SpriteFrame* frame = get_sprite_frame(name);
    if (!frame) return NO_IMAGE;
    sprite->setFrame(frame);
    // The rectangle only carries four numbers: origin (10, 12) with size (5, 6) means left 10,
    // right 12, top 5 and bottom 6.
    sprite->setInsets(
        {.left = insets.origin.x, .top = insets.size.width, .right = insets.origin.y, .bottom = insets.size.height});
    sprite->setPreferredSize(size);
    return CHANGED;
}

ChangeResult change_sprite_texture_to_gray(Sprite* sprite, const std::string& file) {
    if (!sprite || file.empty()) return BAD_ARGUMENT;
    // Asked first to tell the failures apart: past this point the picture exists, and a null grey
    // frame means that its pixels could not be had.
    if (!get_sprite_frame(file)) return NO_IMAGE;
    SpriteFrame* gray = get_gray_sprite_frame(file);
    if (!gray) return NO_TEXTURE;
    sprite->setFrame(gray);
    return CHANGED;
}

ChangeResult change_sprite_texture_by_mask(Sprite* sprite, const std::string& file, const std::string& maskFile,
                                           bool gray) {
    if (!sprite) return BAD_ARGUMENT;
    Texture* texture = create_mask_texture_by_opacity(file, maskFile, gray);
    if (!texture) return NO_IMAGE;
    sprite->setTexture(texture);
    return CHANGED;
}

Image* get_ccimage(const std::string& file) {
    // Compressed textures have no pixels to read; the decoder tells every other format by its content.
    if (to_lowercase(file).ends_with(".pvr")) return nullptr;
    // A picture that has just arrived was decoded on its way in.
    if (Image* arrived = MFileDownloader::takeJustDownloaded(file)) return arrived;
    const auto bytes = files::read(file);
    return bytes ? Image::decode(*bytes) : nullptr;
}

Image* get_special_ccimage(const std::string& file, const std::string& maskFile) {
    Image* image = get_ccimage(file);
    const Image* mask = get_ccimage(maskFile);
    if (!image || !mask || image->bytes().size() != mask->bytes().size()) {
        logError("error file");
        return nullptr;
    }
    cutOut(image->bytes(), std::as_const(*mask).bytes());
    return image;
}

std::optional<Image::Pixels> get_special_pixels(const std::string& file, const std::string& maskFile, bool gray) {
    const auto decoded = [](const std::string& name) -> std::optional<Image::Pixels> {
        const auto bytes = files::read(name);
        std::optional<Image::Pixels> pixels = bytes ? Image::decodePixels(*bytes) : std::nullopt;
        // `cutOut` replaces the alpha but keeps the colour, so colours still weighted by the old
        // alpha would come out too dark. The mask needs it too, as its red is read as a plain
        // value.
        if (pixels && pixels->isPremultiplied) straighten(pixels->bytes);
        return pixels;
    };
    std::optional<Image::Pixels> pixels = decoded(file);
    const std::optional<Image::Pixels> mask = decoded(maskFile);
    if (!pixels || !mask || pixels->bytes.size() != mask->bytes.size()) {
        logError("error file");
        return std::nullopt;
    }
    cutOut(pixels->bytes, mask->bytes);
    // Graying works on the straight colours and so comes before the weighting. The flags below
    // must match the final bytes, or the alpha would be applied twice.
    if (gray) pixels_to_gray(pixels->bytes);
    // Weighed here, so that the renderer takes them as they are.
    alpha::premultiplyRow(pixels->bytes.data(), pixels->bytes.data(), pixels->bytes.size() / Image::BYTES_PER_PIXEL);
    pixels->isOpaque = false;
    pixels->isPremultiplied = true;
    return pixels;
}

Texture* create_mask_texture_by_opacity(const std::string& file, const std::string& maskFile, bool gray) {
    Image* image = get_special_ccimage(file, maskFile);
    return gray ? create_gray_texture(image) : Texture::create(image);
}

Texture* create_mask_texture_ahead(const std::string& file, const std::string& maskFile, bool gray) {
    const std::optional<Size> size = Image::measure(files::find(file));
    if (!size) return create_mask_texture_by_opacity(file, maskFile, gray);
    // The names are captured by value because the function runs after this call has returned,
    // possibly on another thread.
    Texture* texture =
        Texture::made(*size, [file, maskFile, gray] { return get_special_pixels(file, maskFile, gray); });
    prefetch::expect(texture);
    return texture;
}

Size get_content_size(Node* node) {
    if (!node) return {};
    // Compares the exact class, so a subclass counts as any other node. At scale 0.5 and content
    // size 100 x 50, a `Sprite` answers 50 x 25, but an `MSprite` 100 x 50.
    const std::type_info& kind = typeid(*node);
    const bool isScaled =
        kind == typeid(Sprite) || kind == typeid(Button) || kind == typeid(Scale9Sprite) || kind == typeid(BitmapLabel);
    return node->contentSize() * (isScaled ? node->scale() : 1);
}

}  // namespace mlib
