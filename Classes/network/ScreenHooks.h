#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
}

/// What requests and their replies need of the screens. The views define these. Texts arrive translated.
namespace screens {

/// Covers the window so that it takes no touch; the overlay stays when all pop-ups are closed.
engine::Object* showBusyOverlay();
void closeBusyOverlay(engine::Object* overlay);

/// A modal alert with one OK button. `onOk` may be empty.
void showAlert(const std::string& text, std::function<void()> onOk);
/// The same, above every other pop-up.
void showTopAlert(const std::string& text, std::function<void()> onOk);
void showTopMessage(const std::string& title, const std::string& text, const std::string& button,
                    std::function<void()> onButton);

/// The prompts for a player who is short of coin or of cash.
void showCoinPrompt();
void showCashPrompt();

/// Replaces the running scene with the boot scene.
void restartAtBoot();
/// Closes the pop-ups and opens the first-card scene with its login view.
void returnToLogin();
/// The home stage with the dreamland entry as its only tab.
void returnToDreamlandEntry();
void quitApp();

}  // namespace screens
