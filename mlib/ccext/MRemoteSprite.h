#pragma once

#include "engine/base/Property.h"
#include "engine/scene/Layer.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MSprite.h"

namespace mlib {

class MFileDownloader;

/// Shows a picture of the resource server, unscaled, and downloads it on first use.
///
/// "X_sp.jpg" is cut out by the mask "X_spo.jpg", which is downloaded with it; "X_spt.jpg" by a packaged mask.
class MRemoteSprite : public engine::Layer, public MEventDispatcher {
public:
    enum class Alignment { Center = 0, Bottom = 1 };

    /// A download starts: the time to show a stand-in.
    static constexpr const char* EVENT_CARD_SKETCH = "event_card_sketch";
    /// The picture was built, from a download or from local files; also when the file proved unreadable.
    static constexpr const char* EVENT_CARD_DOWNLOAD_OK = "event_card_download_ok";

    static MRemoteSprite* create();
    ~MRemoteSprite() override;

    static bool isSpecialSrc(const std::string& name);
    static std::string getOpacitySrc(const std::string& name);
    static bool isSpecialSrcSmall(const std::string& name);
    static std::string getOpacitySrcSmall();

    /// Crops the picture around its centre; zero shows all of it. Both count from the next picture on.
    engine::Property<engine::Size> sizeShow;
    engine::Property<Alignment> alignment;

    /// For a plain picture that a sprite is about to show, a little ahead: a missing one is downloaded, ready for that
    /// sprite; one in place goes into the picture cache and is decoded meanwhile.
    static void prefetch(const std::string& name);

    /// A resource name or a URL; empty clears the sprite.
    void setSrc(const std::string& name);
    void setLocalSrc(const std::string& name);
    /// The local path of what is shown, or the name being downloaded; empty while nothing is asked for.
    const std::string& source() const { return source_; }
    bool isGray() const { return isGray_; }
    /// Shows when `setSrc` is called again.
    void isGray(bool gray);
    /// Null while nothing is shown.
    MSprite* getSprite() const { return sprite_; }
    /// Hands the opacity that the picture has now on to the next picture.
    void saveCurrentOpacity();

    engine::Color3 color() const override;
    void setColor(engine::Color3 color) override;
    uint8_t opacity() const override;
    void setOpacity(uint8_t opacity) override;

private:
    void listenBackToForeground();
    void rebuildIfLocal();
    void download(const std::string& name, const std::vector<std::string>& files);
    void abandonDownload();
    void showTexture(engine::Texture* texture);
    void removeSprite();

    engine::Ref<MSprite> sprite_;
    /// The name last given; its local path once the picture is shown.
    std::string source_;
    engine::Weak<MFileDownloader> downloader_;
    bool isGray_ = false;
    bool isRedrawPending_ = false;
};

}  // namespace mlib
