#pragma once

#include <memory>
#include <optional>

#include "engine/base/Geometry.h"
#include "host/Desktop.h"

union SDL_Event;

namespace engine {
class GlContext;
}

namespace host {

class Host;

/// The game's window: the mouse is the finger, the wheel scrolls, Escape is the back key, and minimising sends the
/// game to the background.
class Window : public Desktop {
public:
    /// Without a size the window is portrait and fits the screen. Null when there is no display.
    static std::unique_ptr<Window> open(std::optional<engine::Size> size);
    explicit Window(std::unique_ptr<engine::GlContext> surface);
    ~Window() override;

    engine::Size pixelSize() const;
    /// Runs frames at the game's own pace until the window is closed or the game ends.
    void run(Host& host);

    void openBrowser(const std::string& url) override;
    void setClipboard(const std::string& text) override;
    void keepScreenOn(bool on) override;
    void notify(const std::string& text) override;

private:
    void handle(const SDL_Event& event, Host& host);
    void handleWindow(const SDL_Event& event, Host& host);
    engine::Point toWorld(int x, int y) const;

    std::unique_ptr<engine::GlContext> surface_;
    bool isClosed_ = false;
};

}  // namespace host
