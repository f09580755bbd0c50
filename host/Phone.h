#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace host {

class Desktop;
class LocalServer;
class PhoneDialog;
class WebPanel;

/// The Java side of the app. While it lives, every method that the game calls on the activity is answered, and
/// results come back through the game's entry points on a later frame.
class Phone {
public:
    /// How the player and the outside services behave; a test may turn each against the game.
    struct Conditions {
        bool grantsPermissions = true;
        bool loginSucceeds = true;
        bool paymentSucceeds = true;
        bool sharingSucceeds = true;
        bool needsExpansionCheck = false;
    };
    enum class Wish { Stay, Quit, Restart };

    /// Purchases are credited through `server`; without one there is no store, and they fail.
    Phone(Desktop& desktop, const LocalServer* server);
    Phone(const Phone&) = delete;
    ~Phone();

    Conditions conditions;

    /// What the game or the player wants to become of the process.
    Wish wish() const { return wish_; }
    /// The open dialogue, or null.
    PhoneDialog* dialog() const;
    WebPanel* webPanel() const;

    /// Lets time pass for reminders and for work that takes a while.
    void update(float seconds);

private:
    struct Task {
        float delay;
        std::function<void()> run;
        bool isReminder = false;
    };

    void defineDevice();
    void defineAccountService();
    void defineStore();
    void defineReminders();
    void defineExpansionFile();
    void defineViews();
    void defineDialogs();

    void openUrl(const std::string& url);
    void logIn();
    bool creditPurchase(const std::string& productId);
    bool reportShare();

    Desktop& desktop_;
    const LocalServer* server_;
    engine::Ref<PhoneDialog> dialog_;
    engine::Ref<WebPanel> webPanel_;
    std::vector<Task> tasks_;
    Wish wish_ = Wish::Stay;
    bool isLoggedIn_ = false;
    unsigned playerId_ = 0;
};

}  // namespace host
