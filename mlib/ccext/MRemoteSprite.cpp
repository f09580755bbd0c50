/*
 * Turns a resource name into a child sprite. `setSrc` shows the picture at once when its files are
 * in place, and otherwise downloads them and gets to the same `setLocalSrc` on completion.
 * Textures come from `loadTexture`, which goes through the shared picture cache. `source_` ties
 * the steps together: it holds the name during a download and the local path afterwards, so the
 * file helpers are called with either.
 */
#include "mlib/ccext/MRemoteSprite.h"

#include "engine/base/NotificationCenter.h"
#include "engine/files/Files.h"
#include "engine/layout/Loader.h"
#include "engine/render/Image.h"
#include "engine/render/Prefetch.h"
#include "engine/render/Texture.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MFileDownloader.h"
#include "mlib/ccext/MFileUtils.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MPictureCache.h"
#include "mlib/ccext/MUtils.h"

using namespace engine;

namespace mlib {
namespace {

constexpr const char* EVENT_COME_TO_FOREGROUND = "event_come_to_foreground";

const LayoutLoader<MRemoteSprite> MRemoteSpriteLoader;

// Empty means that the picture can be built now. For "a_sp.jpg" with only its mask absent, the
// answer is just "a_spo.jpg". The mask of an "_spt.jpg" is packaged and so not listed.
std::vector<std::string> missingFiles(const std::string& name) {
    std::vector<std::string> files{name};
    if (MRemoteSprite::isSpecialSrc(name)) files.push_back(MRemoteSprite::getOpacitySrc(name));
    std::erase_if(files, MFileDownloader::isFileExist);
    return files;
}

std::string maskOf(const std::string& path) {
    return MRemoteSprite::isSpecialSrc(path) ? MRemoteSprite::getOpacitySrc(path) : MRemoteSprite::getOpacitySrcSmall();
}

/// A portrait cut out by its mask is only measured now, and made by the decoding threads with the other pictures of its
/// screen when it first shows; one that has just arrived was decoded on its way in, and is cut out at once.
Texture* maskedTexture(const std::string& path, bool gray) {
    const std::string mask = maskOf(path);
    if (!MFileDownloader::hasJustDownloaded(path) && !MFileDownloader::hasJustDownloaded(mask))
        return create_mask_texture_ahead(path, mask, gray);
    return create_mask_texture_by_opacity(path, mask, gray);
}

/// A plain picture from a file is only measured now, and decoded with the other pictures of its screen when it first
/// shows; one that has just arrived was decoded on its way in.
Texture* plainTexture(const std::string& path) {
    if (Image* arrived = MFileDownloader::takeJustDownloaded(path)) return Texture::create(arrived);
    const std::string found = files::find(path);
    const auto size = found.empty() ? std::nullopt : Image::measure(found);
    // Null sends `loadTexture` on to decoding the whole file.
    if (!size) return nullptr;
    Texture* texture = make<Texture>(found, *size);
    prefetch::expect(texture);
    return texture;
}

Texture* loadTexture(const std::string& path, bool gray) {
    // Capturing by reference is sound here, as the cache calls the function before `get` returns
    // and does not store it.
    return MPictureCache::shared().get(path, gray, [&]() -> Texture* {
        if (MRemoteSprite::isSpecialSrc(path) || MRemoteSprite::isSpecialSrcSmall(path))
            return maskedTexture(path, gray);
        // Graying needs the pixels now, so a grey picture skips the measured texture. That also
        // leaves a picture that has just arrived for `get_ccimage` to take.
        if (Texture* texture = gray ? nullptr : plainTexture(path)) return texture;
        Image* image = get_ccimage(path);
        return image && gray ? create_gray_texture(image) : Texture::create(image);
    });
}

}  // namespace

MRemoteSprite* MRemoteSprite::create() {
    auto* sprite = make<MRemoteSprite>();
    sprite->listenBackToForeground();
    return sprite;
}

MRemoteSprite::~MRemoteSprite() {
    if (downloader_) downloader_->cancel();
    // The observer captured `this` and must not outlive it.
    NotificationCenter::instance().removeAllObservers(this);
}

void MRemoteSprite::prefetch(const std::string& name) {
    const std::string path = MFileDownloader::getLocalFilePath(name);
    if (name.empty() || !MFileUtils::isSafeName(path) || isSpecialSrc(name) || isSpecialSrcSmall(name)) return;
    const auto missing = missingFiles(name);
    // Loaded in colour. The cache keeps grey pictures under another key, so a grey sprite does not
    // find this texture.
    if (missing.empty()) return engine::prefetch::request(loadTexture(path, false));
    // The downloader lives as long as its requests; what it brings waits in the cache, decoded on its way in.
    MFileDownloader* downloader = MFileDownloader::create();
    downloader->addEventListener(MFileDownloader::EVENT_DOWNLOAD_COMPLETE, [path] { loadTexture(path, false); });
    downloader->download(missing, MFileTypeResources);
}

bool MRemoteSprite::isSpecialSrc(const std::string& name) {
    // The dot matters: neither "X_spt.jpg" nor the mask "X_spo.jpg" contains "_sp.jpg".
    return name.find("_sp.jpg") != name.npos;
}

std::string MRemoteSprite::getOpacitySrc(const std::string& name) {
    return string_replace(name, "_sp", "_spo");
}

bool MRemoteSprite::isSpecialSrcSmall(const std::string& name) {
    return name.find("_spt.jpg") != name.npos;
}

std::string MRemoteSprite::getOpacitySrcSmall() {
    return "card_small_mask.jpg";
}

void MRemoteSprite::setSrc(const std::string& name) {
    if (name == source_) {
        // Without a pending redraw, the same name neither restarts a running download nor rebuilds
        // the picture.
        if (isRedrawPending_) rebuildIfLocal();
        return;
    }
    // Done before the name is checked, so an empty or unsafe name also blanks the sprite.
    // Abandoning the old download keeps its late completion from replacing the newer picture.
    removeSprite();
    source_.clear();
    abandonDownload();
    if (name.empty() || !MFileUtils::isSafeName(MFileDownloader::getLocalFilePath(name))) return;

    const auto missing = missingFiles(name);
    // Here `EVENT_CARD_DOWNLOAD_OK` is dispatched before `setSrc` returns, so listeners have to be
    // added beforehand.
    if (missing.empty()) return setLocalSrc(name);
    dispatchEvent(EVENT_CARD_SKETCH);
    download(name, missing);
}

void MRemoteSprite::setLocalSrc(const std::string& name) {
    // `rebuildIfLocal` passes `source_` itself as `name`, so the path is worked out before
    // `source_` is assigned.
    const std::string path = MFileDownloader::getLocalFilePath(name);
    removeSprite();
    if (Texture* texture = loadTexture(path, isGray_)) {
        showTexture(texture);
        source_ = path;
        isRedrawPending_ = false;
    }
    dispatchEvent(EVENT_CARD_DOWNLOAD_OK);
}

void MRemoteSprite::listenBackToForeground() {
    NotificationCenter::instance().addObserver(this, EVENT_COME_TO_FOREGROUND, [this](Object*) { rebuildIfLocal(); });
}

void MRemoteSprite::rebuildIfLocal() {
    // While files are still missing this does nothing, which leaves a running download alone. A
    // rebuild makes a new child, so a pointer from an earlier `getSprite()` is no longer the one
    // shown.
    if (!source_.empty() && missingFiles(source_).empty()) setLocalSrc(source_);
}

void MRemoteSprite::download(const std::string& name, const std::vector<std::string>& files) {
    abandonDownload();
    source_ = name;
    downloader_ = MFileDownloader::create();
    const auto onComplete = [this, name] { setLocalSrc(name); };
    // Forgetting the name lets the next `setSrc` with it try again instead of taking it for the
    // current one.
    const auto onFailed = [this] { source_.clear(); };
    downloader_->addEventListener(MFileDownloader::EVENT_DOWNLOAD_COMPLETE, onComplete, this);
    downloader_->addEventListener(MFileDownloader::EVENT_DOWNLOAD_FAILED, onFailed, this);
    downloader_->download(files, MFileTypeResources);
}

/// The files still arrive, ready for whoever shows them next.
void MRemoteSprite::abandonDownload() {
    // The listeners were added with `this` as their owner, so both go at once while the downloader
    // itself keeps running.
    if (downloader_) downloader_->removeEventListenerFor(this);
    downloader_ = nullptr;
}

void MRemoteSprite::showTexture(Texture* texture) {
    const Size shown = sizeShow() == Size() ? texture->size() : sizeShow();
    // Centres the crop: a 300 x 400 texture shown at 200 x 200 starts at (150, 200) - (100, 100) =
    // (50, 100).
    sprite_ = MSprite::createWithTexture(texture, {texture->size().center() - shown.center(), shown});
    // One factor serves as anchor and position: 0 puts the bottom edge on the layer's bottom, 0.5
    // the middle on its middle.
    const float level = alignment() == Alignment::Bottom ? 0 : 0.5f;
    sprite_->setAnchorPoint({0.5f, level});
    sprite_->setPosition(width() / 2, height() * level);
    // The layer's own values are asked for by name, because the overrides would answer with those
    // of the sprite just made.
    sprite_->setColor(Layer::color());
    sprite_->setOpacity(Layer::opacity());
    addChild(sprite_);
}

void MRemoteSprite::removeSprite() {
    if (sprite_) sprite_->removeFromParent();
    sprite_ = nullptr;
}

void MRemoteSprite::isGray(bool gray) {
    // Only a change asks for a redraw, but switching there and back leaves the request standing.
    if (std::exchange(isGray_, gray) != gray) isRedrawPending_ = true;
}

void MRemoteSprite::saveCurrentOpacity() {
    // A fade run on the child alone does not reach the layer, from which `showTexture` takes the
    // next picture's opacity.
    if (sprite_) Layer::setOpacity(sprite_->opacity());
}

Color3 MRemoteSprite::color() const {
    // White until a picture shows, even after `setColor`: the colour given waits in the layer.
    // `opacity` answers 255 in the same way.
    return sprite_ ? sprite_->color() : colors::WHITE;
}

void MRemoteSprite::setColor(Color3 color) {
    Layer::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

uint8_t MRemoteSprite::opacity() const {
    return sprite_ ? sprite_->opacity() : 255;
}

void MRemoteSprite::setOpacity(uint8_t opacity) {
    Layer::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

}  // namespace mlib
