#pragma once
// The desktop's side of the game's bridge: device facts of this build and machine, the
// engine's clock, addresses opened in the desktop's browser, dialogs, sharing into the data
// folder, and the ad networks as recorded calls (every call is recorded as
// RecordingPlatformHost does, so headless runs can be inspected).
//
// Addresses: `openUrl` starts "xdg-open" with an argv (no shell) for http and https only;
// anything else is refused with a log line. With --no-browser or headless it only logs.
// Dialogs: a dialog waits in `openDialog()` until `answerDialog` is called. In the window it
// is drawn as a modal overlay on the running scene whose buttons answer it; headless runs
// only record it. The back key's exit question
// answered yes calls the quit handler, through which the host runs the background event and
// quits.
//
// Construction also reports the device language (--lang, else the environment) to the game,
// and hands --login-url to the game's login.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "host/Options.h"
#include "platform/RecordingPlatformHost.h"

namespace host {

class DesktopPlatformOverlay;

class DesktopPlatform : public RecordingPlatformHost {
public:
    enum class DialogKind { Ads, Alert, Exit };
    struct Dialog {
        DialogKind kind = DialogKind::Alert;
        std::string title;
        std::string message;
        std::string cancelLabel;  // empty for alerts
        std::string okLabel;
        std::string url;  // opened when an ads dialog is answered yes
    };

    explicit DesktopPlatform(const Options& options);
    ~DesktopPlatform() override;

    // Called when the player confirms quitting; the host runs the background event and quits.
    void setQuitHandler(std::function<void()> handler) { myQuitHandler = std::move(handler); }

    const std::optional<Dialog>& openDialog() const { return myOpenDialog; }
    // Closes the open dialog with its OK (true) or cancel (false) button.
    void answerDialog(bool ok);
    // Every dialog shown so far, oldest first.
    const std::vector<Dialog>& shownDialogs() const { return myShownDialogs; }
    // Every address that was opened (or only logged), in order.
    const std::vector<std::string>& openedAddresses() const { return myOpenedAddresses; }

    // The device locale text: --lang, else LC_ALL, LC_MESSAGES, LANG; "C" when none is set.
    static std::string localeFrom(const Options& options);
    // The back key's question, in the game's language.
    static Dialog quitQuestion();
    // Whether `url` may be handed to the browser (http or https, case-insensitive scheme).
    static bool isWebAddress(const std::string& url);

    void openUrl(const std::string& url, bool flag) override;
    void showDialogAds(const std::string& title, const std::string& message,
                       const std::string& cancelLabel, const std::string& okLabel,
                       const std::string& url) override;
    void showAlertDialog(const std::string& message, const std::string& buttonLabel) override;
    void rateApp() override;
    void showGameReportMail() override;
    void setGameShareInfo(const std::string& title, const std::string& text,
                          const std::string& link, const std::string& imageFile) override;
    void showGameShareTwitter() override;
    void showAidSDKDialog() override;

private:
    void show(const Dialog& dialog);
    // Starts the desktop's opener for an address already checked by the caller.
    void launch(const std::string& address);
    std::string resolveShareImage() const;

    void removeOverlay();
    // Draws the open dialog over the running scene; a dialog asked for while one scene
    // replaces another (the start-up promotion during the splash) follows into the new scene.
    void attachOverlay();

    bool myBrowserAllowed = true;
    int myFrameHook = -1;
    bool myOverlaysShown = false;  // the window draws dialogs; headless runs only record them
    engine::Ptr<DesktopPlatformOverlay> myOverlay;
    std::function<void()> myQuitHandler;
    std::optional<Dialog> myOpenDialog;
    std::vector<Dialog> myShownDialogs;
    std::vector<std::string> myOpenedAddresses;
    std::string myShareImage;
};

}  // namespace host
