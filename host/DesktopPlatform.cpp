/*
 * Turns the game's bridge calls into desktop actions: an opener process for addresses, an overlay
 * for dialogs, a ShareWriter call for shares. Each bridge override first passes its call to
 * RecordingPlatformHost and then acts on it. A dialog goes through show() into myOpenDialog, from
 * which attachOverlay() draws; answerDialog() empties it and may go on to openUrl() or the quit
 * handler. Addresses end in launch(), which notes them even when no browser may start. In a
 * window, a frame hook keeps the overlay on whichever scene is running.
 */
#include "host/DesktopPlatform.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "frame/BuildSettings.h"
#include "frame/Language.h"
#include "frame/LanguageChoice.h"
#include "frame/LocalizedString.h"
#include "host/DesktopPlatformOverlay.h"
#include "host/ShareWriter.h"
#include "host/Version.h"
#include "platform/ApplicationLogin.h"

namespace host {
namespace {

std::string operatingSystemVersion() {
    struct utsname names {};
    if (::uname(&names) != 0) {
        return "Linux";
    }
    return std::string(names.sysname) + " " + names.release;
}

// Takes the first line of the kernel's product name. When that is absent or empty, as on machines
// without DMI data, it falls back to the processor architecture, such as "x86_64", and last to
// "desktop".
std::string machineModel() {
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (product && std::getline(product, model) && !model.empty()) {
        return model;
    }
    struct utsname names {};
    return ::uname(&names) == 0 ? std::string(names.machine) : std::string("desktop");
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        // The cast matters because tolower is undefined for negative values, which bytes above
        // 0x7f have where char is signed.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const Options& options)
    : myBrowserAllowed(!options.noBrowser && !options.isHeadless()),
      myOverlaysShown(!options.isHeadless()) {
    if (options.loginUrl) {
        ApplicationLogin::setServerUrl(*options.loginUrl);
    }
    const std::string locale = localeFrom(options);
    // The locale and the edition are handed over before getLanguageCode() is read below, since the
    // code is stored once here and not refreshed by this class.
    Language::setDeviceLocaleFromText(locale);
    LanguageChoice::setCommandLineEdition(options.edition);
    myPackageName = BuildSettings::PACKAGE_NAME;
    myPackageVersion = versionString();
    myOSVersion = operatingSystemVersion();
    myModelName = machineModel();
    myApplicationLanguage = Language::getLanguageCode();
    myTablet = options.tablet;
    myNetworkAvailable = true;
    if (myOverlaysShown) {
        // The id is kept because the callback captures this object; the destructor has to remove
        // the hook before the object goes.
        myFrameHook =
            engine::Director::getInstance().addFrameHook(engine::FramePhase::BeginFrame, [this] {
                engine::Scene* running = engine::Director::getInstance().getRunningScene();
                // Acts when a dialog is open but has no overlay, or has one in a scene that is no
                // longer running. Once the overlay sits in the running scene, the test is false
                // and the frame costs nothing more.
                if (myOpenDialog && running && (!myOverlay || myOverlay->getScene() != running)) {
                    attachOverlay();
                }
            });
    }
}

DesktopPlatform::~DesktopPlatform() {
    if (myFrameHook >= 0) {
        engine::Director::getInstance().removeFrameHook(myFrameHook);
    }
    removeOverlay();
}

// Rebuilds the overlay from myOpenDialog. The old one goes first, so there is at most one, and
// with no running scene the dialog simply stays open until the frame hook finds one.
void DesktopPlatform::attachOverlay() {
    removeOverlay();
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!myOverlaysShown || !scene || !myOpenDialog) {
        return;
    }
    const Dialog& dialog = *myOpenDialog;
    myOverlay =
        DesktopPlatformOverlay::create(dialog.title, dialog.message, dialog.cancelLabel,
                                       dialog.okLabel, [this](bool ok) { answerDialog(ok); });
    if (myOverlay) {
        scene->addChild(myOverlay.get(), DesktopPlatformOverlay::Z_ORDER);
    }
}

void DesktopPlatform::removeOverlay() {
    if (myOverlay) {
        // Its own button may be answering: it stays alive until the end of the frame.
        myOverlay->retain();
        // Pairs with the retain above: the extra reference is given back by the autorelease pool,
        // not here, so removing the node and resetting myOverlay cannot destroy it in the middle
        // of its callback.
        myOverlay->autorelease();
        myOverlay->removeFromParent();
        myOverlay.reset();
    }
}

std::string DesktopPlatform::localeFrom(const Options& options) {
    if (!options.language.empty()) {
        return options.language;
    }
    // The first variable with text wins and an empty one counts as unset: with LC_ALL="" and
    // LANG="ja_JP.UTF-8" the result is "ja_JP.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return value;
        }
    }
    return "C";
}

bool DesktopPlatform::isWebAddress(const std::string& url) {
    // A line feed or another control character would reach the opener as part of a command.
    for (const char c : url) {
        // Without the cast, UTF-8 bytes would be negative where char is signed and would be
        // refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    for (const std::string scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

// Starts the opener in a grandchild process and learns through a pipe whether the exec worked. The
// calling thread waits only for the short-lived first child and for the exec, not for the browser
// itself.
void DesktopPlatform::launch(const std::string& address) {
    myOpenedAddresses.push_back(address);
    if (!myBrowserAllowed) {
        engine::Log::info("DesktopPlatform: would open %s", address.c_str());
        return;
    }
    // Built before forking: a child of a threaded process should only exec.
    std::string program = "xdg-open";
    // A copy, because execvp takes pointers to non-const characters.
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The opener reports a failed exec through this pipe; a successful exec closes it empty.
    int report[2];
    // O_CLOEXEC is what makes a successful exec visible: it closes the opener's write end, so the
    // parent reads end of file. It also keeps the pipe out of the started program.
    if (::pipe2(report, O_CLOEXEC) != 0) {
        engine::Log::info("DesktopPlatform: cannot start the browser");
        return;
    }
    // Two forks so that the opener is adopted by init and never left as our zombie.
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        engine::Log::info("DesktopPlatform: cannot start the browser");
        return;
    }
    if (child == 0) {
        ::close(report[0]);
        // The first child leaves right after this fork, which lets the waitpid below return
        // quickly and orphans the opener.
        const pid_t opener = ::fork();
        if (opener == 0) {
            ::execvp(argv[0], argv);
            // Reached only when exec failed, since a successful execvp does not return.
            const int error = errno;
            ssize_t ignored = ::write(report[1], &error, sizeof error);
            (void)ignored;
            ::_exit(127);
        }
        // A failed second fork is reported the same way, so the parent handles both failures in
        // one place.
        if (opener < 0) {
            const int error = errno;
            ssize_t ignored = ::write(report[1], &error, sizeof error);
            (void)ignored;
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    int error = 0;
    ssize_t got = 0;
    // The parent's own write end must be closed by now, or this read would never see end of file.
    // It returns 0 bytes once the exec has succeeded, or one whole int holding the errno.
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        // At most 200 bytes of the address are logged, with the full length beside them.
        engine::Log::info("DesktopPlatform: cannot open %.200s (%zu bytes): %s", address.c_str(),
                          address.size(), std::strerror(error));
        return;
    }
    engine::Log::info("DesktopPlatform: opened %s", address.c_str());
}

// The call is recorded before the check, so a refused address appears among the recorded calls but
// not in openedAddresses().
void DesktopPlatform::openUrl(const std::string& url, bool flag) {
    RecordingPlatformHost::openUrl(url, flag);
    if (!isWebAddress(url)) {
        engine::Log::info(
            "DesktopPlatform: refused to open an address that is not http or "
            "https: %s",
            url.c_str());
        return;
    }
    launch(url);
}

// A dialog already open is replaced without being answered; it remains only in myShownDialogs.
// myOpenDialog must be set before attachOverlay(), which reads it.
void DesktopPlatform::show(const Dialog& dialog) {
    myShownDialogs.push_back(dialog);
    myOpenDialog = dialog;
    attachOverlay();
    engine::Log::info("DesktopPlatform: dialog \"%s\" \"%s\"", dialog.title.c_str(),
                      dialog.message.c_str());
}

// Does nothing when no dialog is open, so a late or repeated answer is harmless.
void DesktopPlatform::answerDialog(bool ok) {
    if (!myOpenDialog) {
        return;
    }
    // Copied and cleared before acting, because the quit handler or anything else called below may
    // show a new dialog, which must not be wiped afterwards.
    const Dialog dialog = *myOpenDialog;
    myOpenDialog.reset();
    removeOverlay();
    if (!ok) {
        return;
    }
    if (dialog.kind == DialogKind::Ads && !dialog.url.empty()) {
        // The string tables cannot hold "//", so their links come without a scheme.
        const bool hasScheme = dialog.url.find("://") != std::string::npos;
        openUrl(hasScheme ? dialog.url : "http://" + dialog.url, false);
    } else if (dialog.kind == DialogKind::Exit && myQuitHandler) {
        myQuitHandler();
    }
}

void DesktopPlatform::showDialogAds(const std::string& title, const std::string& message,
                                    const std::string& cancelLabel, const std::string& okLabel,
                                    const std::string& url) {
    RecordingPlatformHost::showDialogAds(title, message, cancelLabel, okLabel, url);
    show(Dialog{DialogKind::Ads, title, message, cancelLabel, okLabel, url});
}

// The empty cancel label is what makes the overlay draw a single centred button.
void DesktopPlatform::showAlertDialog(const std::string& message, const std::string& buttonLabel) {
    RecordingPlatformHost::showAlertDialog(message, buttonLabel);
    show(Dialog{DialogKind::Alert, "", message, "", buttonLabel, ""});
}

void DesktopPlatform::showAidSDKDialog() {
    RecordingPlatformHost::showAidSDKDialog();
    // A second back key while the question is up does not stack another (unless the scene
    // that showed it has gone).
    if (myOpenDialog && myOpenDialog->kind == DialogKind::Exit &&
        (!myOverlay || myOverlay->isRunning())) {
        return;
    }
    show(quitQuestion());
}

DesktopPlatform::Dialog DesktopPlatform::quitQuestion() {
    return Dialog{
        DialogKind::Exit,           LocalizedString("APP_NAME"), LocalizedString("QUIT_MESSAGE"),
        LocalizedString("QUIT_NO"), LocalizedString("QUIT_YES"), ""};
}

void DesktopPlatform::rateApp() {
    RecordingPlatformHost::rateApp();
    // Goes through the override above, so a rating is recorded both as rateApp and as openUrl.
    openUrl(BuildSettings::RATE_APP_URL, false);
}

void DesktopPlatform::showGameReportMail() {
    RecordingPlatformHost::showGameReportMail();
    const std::string address = BuildSettings::REPORT_MAIL_URL;
    if (!startsWithNoCase(address, "mailto:")) {
        engine::Log::info("DesktopPlatform: the report mail address is not a mailto address");
        return;
    }
    // Calls launch() directly because openUrl() accepts only http and https and would refuse a
    // mailto address.
    launch(address);
}

void DesktopPlatform::setGameShareInfo(const std::string& title, const std::string& text,
                                       const std::string& link, const std::string& imageFile) {
    RecordingPlatformHost::setGameShareInfo(title, text, link, imageFile);
    myShareImage = imageFile;
}

// Looks for the image in order: an absolute path as it stands, then the writable folder, then the
// engine's own file lookup. An absolute path that does not exist gives an empty string with no
// further search.
std::string DesktopPlatform::resolveShareImage() const {
    if (myShareImage.empty()) {
        return std::string();
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (myShareImage[0] == '/') {
        return files.isFileExist(myShareImage) ? myShareImage : std::string();
    }
    // Joined without a separator, so the writable path has to end in a slash.
    const std::string written = files.getWritablePath() + myShareImage;
    if (files.isFileExist(written)) {
        return written;
    }
    return files.fullPathForFilename(myShareImage);
}

void DesktopPlatform::showGameShareTwitter() {
    RecordingPlatformHost::showGameShareTwitter();
    const std::string source = resolveShareImage();
    if (source.empty()) {
        engine::Log::info("DesktopPlatform: share image %s not found; nothing shared",
                          myShareImage.c_str());
        return;
    }
    const std::string folder = engine::FileUtils::getInstance().getWritablePath();
    // Only the last path component is kept: "/a/b/pic.png" is shared as "pic.png".
    const std::string name = std::filesystem::path(source).filename().string();
    if (!ShareWriter::write(folder, name, source)) {
        return;
    }
    engine::Log::info("DesktopPlatform: shared %s%s/%s", folder.c_str(), ShareWriter::FOLDER_NAME,
                      name.c_str());
    // Set only after the write succeeded; a missing image or a failed write returns earlier and
    // leaves the flag as it was.
    myGameShared = true;
}

}  // namespace host
