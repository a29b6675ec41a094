#include "host/WindowHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/ImageSets.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/EditBox.h"
#include "host/HostSession.h"
#include "host/QuitSignals.h"
#include "host/WheelSteps.h"

namespace host {

namespace {

constexpr int FINGER = 0;
// Longest frame step handed to the game: after a stall (a debugger, a dragged window) the
// game moves on by one long frame instead of racing through the lost time.
constexpr double MAX_FRAME_SECONDS = 0.25;

// The window's first size: the screen size asked for when it fits the display's usable
// area, else shrunk (keeping its aspect) to a little less than that area, so that a
// phone-shaped window is not taller than the desktop.
void fitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return;
    }
    if (width <= usable.w && height <= usable.h) {
        return;
    }
    const double scale = std::min(0.92 * usable.w / width, 0.92 * usable.h / height);
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

// Images no frame has shown for this long (a hidden screen's, a screen built but never
// shown) give up their memory; they are read from their files again when shown.
constexpr double IMAGE_IDLE_SECONDS = 10.0;

// Share of the scene's pixels one frame must change for the art beside it to be taken anew.
constexpr double SIDE_ART_CHANGE = 0.25;

// Least time between two copies of the scene for the art beside it.
constexpr Uint64 SIDE_ART_MS = 250;

// The usable area of every display (without task bars), in desktop coordinates.
std::vector<ScreenRect> usableDisplays() {
    std::vector<ScreenRect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            displays.push_back({usable.x, usable.y, usable.w, usable.h});
        }
    }
    return displays;
}

// The game's own icon from its base art set; a window without an icon is fine.
void setWindowIcon(SDL_Window* window) {
    const std::string path = engine::FileUtils::getInstance().getResourceRoot() + "/hd/Icon@2x.png";
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (icon != nullptr) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

// The digit keys 1 to 5 (index 0 to 4) choose the footer's screens.
engine::KeyCode digitKey(int index) {
    static const engine::KeyCode digits[] = {engine::KeyCode::DIGIT_1, engine::KeyCode::DIGIT_2,
                                             engine::KeyCode::DIGIT_3, engine::KeyCode::DIGIT_4,
                                             engine::KeyCode::DIGIT_5};
    return digits[index];
}

}  // namespace

WindowHost::WindowHost(const Options& options, HostSession& session)
    : myOptions(options), mySession(session) {}

WindowHost::~WindowHost() {
    engine::Director& director = engine::Director::getInstance();
    if (director.getRenderer() == myRenderer.get()) {
        director.setRenderer(nullptr);
    }
    myRenderer.reset();
    mySideArt.clear();
    myCanvas.destroy();
    if (myWindow != nullptr) {
        SDL_DestroyWindow(myWindow);
    }
    if (mySdlStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool WindowHost::open(std::string& error) {
    // Without a display SDL would fall back to drivers that show nothing (after printing its
    // own complaints); only an explicit choice (tests set SDL_VIDEODRIVER=dummy, a console
    // may set kmsdrm) runs without X11 or Wayland.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool driverChosen = asked != nullptr && *asked != '\0';
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasDisplay =
        (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
    if (!driverChosen && !hasDisplay) {
        error = "no display found; use --headless --script FILE or --headless --control";
        return false;
    }
    // Asked before this process starts its own video (WindowCanvas.h).
    const bool offscreenDriver =
        driverChosen && (std::string(asked) == "dummy" || std::string(asked) == "offscreen");
    const std::string glRenderer =
        !offscreenDriver && needsGlRenderer(myOptions.renderer, WindowCanvas::renderDriverHint())
            ? WindowCanvas::probeGlRenderer()
            : std::string();
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available (") + SDL_GetError() +
                "); use --headless --script FILE or --headless --control";
        return false;
    }
    mySdlStarted = true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        error = "no display found; use --headless --script FILE or --headless --control";
        return false;
    }
    int width = myOptions.width;
    int height = myOptions.height;
    fitToDisplay(width, height);
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    WindowGeometry saved;
    const bool restored = !myOptions.sizeGiven && WindowGeometry::load(saved);
    if (restored) {
        const ScreenRect place = WindowGeometry::fitOnDisplays(saved.window, usableDisplays());
        x = place.x;
        y = place.y;
        width = place.width;
        height = place.height;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (myOptions.fullscreen || (restored && saved.fullscreen)) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    myWindow = SDL_CreateWindow("Pastelia", x, y, width, height, flags);
    if (myWindow == nullptr) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); use --headless --script FILE or --headless --control";
        return false;
    }
    SDL_SetWindowMinimumSize(myWindow, WindowGeometry::MIN_SIZE, WindowGeometry::MIN_SIZE);
    // A window that opens fullscreen keeps the place it had (or would have) as a window.
    myGeometry.window = {x, y, width, height};
    rememberWindowedPlace();
    setWindowIcon(myWindow);
    if (!myCanvas.create(myWindow, myOptions.renderer, glRenderer, error)) {
        return false;
    }
    mySdlRenderer = myCanvas.renderer();
    myRenderer = std::make_unique<engine::SdlRenderer>(mySdlRenderer);
    myRenderer->setKeepsPixels(myCanvas.keepsPixels());
    // Only a window plays sound; without an audio device the game goes on silently.
    engine::AudioEngine::getInstance().useMixerBackend();
    return true;
}

int WindowHost::run() {
    engine::Director& director = engine::Director::getInstance();
    if (!mySession.launch()) {
        engine::Log::info("window: the application did not start");
        return 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Ticks are paced against deadlines one frame interval apart, so the rate averages the
    // director's interval (1/60 s) instead of drifting with rounded sleeps.
    const double period = director.getAnimationInterval() * frequency;
    double deadline = static_cast<double>(last);
    while (!myQuit) {
        // Sleep until the next tick's deadline, waking at once for input; in the background
        // nothing ticks, so the wait only bounds how late a quit signal is seen.
        const double now = static_cast<double>(SDL_GetPerformanceCounter());
        int waitMs = 0;
        if (mySession.isInBackground()) {
            waitMs = 100;
        } else if (now < deadline) {
            waitMs = static_cast<int>(std::ceil(1000.0 * (deadline - now) / frequency));
        }
        SDL_Event event;
        if (waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) != 0 : SDL_PollEvent(&event) != 0) {
            handleEvent(event);
            while (SDL_PollEvent(&event) != 0) {
                handleEvent(event);
            }
        }
        if (QuitSignals::requested()) {
            myQuit = true;
        }
        if (myQuit) {
            break;
        }
        const Uint64 current = SDL_GetPerformanceCounter();
        if (!mySession.isInBackground() && static_cast<double>(current) < deadline) {
            continue;  // woken by input: it is handled, the tick waits for its deadline
        }
        const double elapsed = static_cast<double>(current - last) / frequency;
        const double dt = std::min(MAX_FRAME_SECONDS, elapsed);
        last = current;
        // A virtual clock (--clock) follows the real time that passes, also in the background
        // and across stalls, as the real clock would.
        if (engine::Clock::isVirtual()) {
            engine::Clock::advance(elapsed);
        }
        if (mySession.isInBackground()) {
            deadline = static_cast<double>(current);
            continue;
        }
        frame(static_cast<float>(dt));
        deadline += period;
        const double after = static_cast<double>(SDL_GetPerformanceCounter());
        if (after > deadline + period) {
            deadline = after;  // far behind (a slow frame, vsync): do not race to catch up
        }
    }
    saveGeometry();
    mySession.shutdown();
    return 0;
}

void WindowHost::frame(float dt) {
    engine::Director& director = engine::Director::getInstance();
    // The game's rules run every tick; the picture is drawn and presented only when
    // something in it changed since the last presented frame.
    mySession.frame(dt);
    releaseIdleImages();
    myAdPlaceholders.refresh(director.getVisibleSize());
    mySaveProblemBanner.refresh(director.getVisibleSize());
    followEditFocus();
    const bool sideArtDue = mySideArtDue && SDL_GetTicks64() - mySideArtTaken >= SIDE_ART_MS;
    if (!director.isPictureChanged() && !myScreenshotWanted && !sideArtDue) {
        return;
    }
    present();
}

void WindowHost::releaseIdleImages() {
    const Uint64 now = SDL_GetTicks64();
    if (now - myImagesSwept < 1000) {
        return;
    }
    myImagesSwept = now;
    myRenderer->releaseIdleTextures(IMAGE_IDLE_SECONDS);
    engine::TextureCache::getInstance().releaseUndrawnPixels(IMAGE_IDLE_SECONDS);
}

void WindowHost::updateLetterbox() {
    int windowW = 0;
    int windowH = 0;
    int pixelW = 0;
    int pixelH = 0;
    SDL_GetWindowSize(myWindow, &windowW, &windowH);
    SDL_GetRendererOutputSize(mySdlRenderer, &pixelW, &pixelH);
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    myLetterbox =
        Letterbox(visible, engine::Size(static_cast<float>(windowW), static_cast<float>(windowH)),
                  engine::Size(static_cast<float>(pixelW), static_cast<float>(pixelH)));
    myRenderer->setViewport(myLetterbox.viewport(), visible);
    // Drawable pixels, not window points: on a HiDPI screen the art and the text are drawn
    // for the pixels there are, never scaled up twice.
    engine::ImageSets::setPixelScale(myLetterbox.scale());
}

void WindowHost::present() {
    engine::Director& director = engine::Director::getInstance();
    updateLetterbox();
    // Attached only while drawing: a tick without a renderer runs the game and draws nothing.
    director.setRenderer(myRenderer.get());
    myRenderer->beginFrame(engine::Color4B(0, 0, 0, 255));
    director.drawScene();
    myAdPlaceholders.draw(*myRenderer, director.getVisibleSize());
    mySaveProblemBanner.draw(*myRenderer, director.getVisibleSize());
    myRenderer->endFrame();
    director.setRenderer(nullptr);
    const engine::PixelRect output{0, 0, myRenderer->getOutputWidth(),
                                   myRenderer->getOutputHeight()};
    std::vector<engine::PixelRect> shown = myRenderer->getChangedAreas();
    const bool whole = shown.size() == 1 && shown.front() == output;
    long long changed = 0;
    for (const engine::PixelRect& area : shown) {
        changed += static_cast<long long>(area.w) * area.h;
    }
    if (drawSideArt(whole, changed)) {
        shown.assign(1, output);
    }
    // Read back before presenting: after it the back buffer's contents are undefined.
    if (myScreenshotWanted) {
        myScreenshotWanted = false;
        saveScreenshot();
    }
    myCanvas.present(shown);
    director.clearPictureChanged();
    ++myPresentedFrames;
}

bool WindowHost::drawSideArt(bool wholeFrame, long long changedPixels) {
    if (!SideArt::isNeeded(*myRenderer)) {
        mySideArt.clear();
        mySideArtDue = false;
        return false;
    }
    // A new copy at most a few times a second; a picture that changed meanwhile is copied
    // once the pause is over (frame() asks for it), so the sides settle on the final screen.
    const Uint64 now = SDL_GetTicks64();
    const bool sizeChanged = myRenderer->getOutputWidth() != mySideArtWidth ||
                             myRenderer->getOutputHeight() != mySideArtHeight;
    // The sides follow the screen's colours, not its every frame: where only changed parts
    // are redrawn, a frame that changed a good share of the scene (another screen, a panel,
    // a scroll, a fade) is worth a new copy; a small animation, however long it runs, is not.
    const engine::PixelRect& viewport = myRenderer->getViewport();
    const auto bigChange = static_cast<long long>(SIDE_ART_CHANGE * viewport.w * viewport.h);
    mySideArtChanged = mySideArtChanged || wholeFrame || changedPixels >= bigChange;
    const bool worthIt = !myCanvas.keepsPixels() || mySideArtChanged;
    bool captured = false;
    if (!mySideArt.hasArt() || sizeChanged || (worthIt && now - mySideArtTaken >= SIDE_ART_MS)) {
        mySideArt.capture(*myRenderer);
        captured = true;
        mySideArtChanged = false;
        mySideArtTaken = now;
        mySideArtWidth = myRenderer->getOutputWidth();
        mySideArtHeight = myRenderer->getOutputHeight();
        mySideArtDue = false;
    } else {
        mySideArtDue = worthIt;
    }
    // A window surface keeps the sides drawn until they change or the frame is redrawn whole.
    if (!captured && !wholeFrame && myCanvas.keepsPixels()) {
        return false;
    }
    mySideArt.draw(*myRenderer);
    return true;
}

void WindowHost::saveScreenshot() {
    const std::time_t now = static_cast<std::time_t>(engine::Clock::calendarSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "pastelia-%Y%m%d-%H%M%S.png", &local);
    const std::string path = engine::FileUtils::getInstance().getWritablePath() + name;
    if (myRenderer->saveFrameToFile(path)) {
        engine::Log::info("screenshot: %s", path.c_str());
    }
}

void WindowHost::followEditFocus() {
    const bool editing = engine::EditBox::getFocused() != nullptr;
    if (editing && SDL_IsTextInputActive() == SDL_FALSE) {
        SDL_StartTextInput();
    } else if (!editing && SDL_IsTextInputActive() == SDL_TRUE) {
        SDL_StopTextInput();
    }
}

void WindowHost::rememberWindowedPlace() {
    if ((SDL_GetWindowFlags(myWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        return;
    }
    ScreenRect& place = myGeometry.window;
    SDL_GetWindowPosition(myWindow, &place.x, &place.y);
    SDL_GetWindowSize(myWindow, &place.width, &place.height);
}

void WindowHost::saveGeometry() {
    if (myWindow == nullptr) {
        return;
    }
    rememberWindowedPlace();
    myGeometry.fullscreen = (SDL_GetWindowFlags(myWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    myGeometry.save();
}

void WindowHost::toggleFullscreen() {
    rememberWindowedPlace();
    const bool fullscreen = (SDL_GetWindowFlags(myWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(myWindow, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (fullscreen) {
        // Back to the window's own place, also for a window that opened fullscreen.
        const ScreenRect& place = myGeometry.window;
        SDL_SetWindowSize(myWindow, place.width, place.height);
        SDL_SetWindowPosition(myWindow, place.x, place.y);
    }
}

void WindowHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            myQuit = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            handleMouseButton(event, true);
            break;
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event, false);
            break;
        case SDL_MOUSEMOTION:
            handleMouseMotion(event);
            break;
        case SDL_MOUSEWHEEL:
            handleMouseWheel(event);
            break;
        case SDL_KEYDOWN:
            handleKey(event);
            break;
        case SDL_TEXTINPUT:
            mySession.typeText(event.text.text);
            break;
        default:
            break;
    }
}

void WindowHost::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (myFingerDown) {
                myFingerDown = false;
                mySession.touchCancelled(FINGER, myFingerPoint);
            }
            mySession.enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            mySession.enterForeground();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            myQuit = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            myRenderer->invalidate();  // what the window showed may be gone
            if (mySession.isInBackground()) {
                present();  // unfocused but visible: show the paused frame, not garbage
            } else {
                engine::Director::getInstance().markPictureChanged();
            }
            break;
        default:
            // Resized, moved to another display, shown: the next tick draws afresh.
            myRenderer->invalidate();
            engine::Director::getInstance().markPictureChanged();
            break;
    }
}

void WindowHost::handleMouseButton(const SDL_Event& event, bool down) {
    if (event.button.button != SDL_BUTTON_LEFT || mySession.isInBackground()) {
        return;
    }
    updateLetterbox();
    const engine::Vec2 windowPoint(static_cast<float>(event.button.x),
                                   static_cast<float>(event.button.y));
    const engine::Vec2 design = myLetterbox.windowToDesign(windowPoint);
    if (down) {
        if (!myFingerDown && myLetterbox.containsWindowPoint(windowPoint)) {
            myFingerDown = true;
            myFingerPoint = design;
            mySession.touchBegan(FINGER, design);
        }
    } else if (myFingerDown) {
        myFingerDown = false;
        mySession.touchEnded(FINGER, design);
    }
}

void WindowHost::handleMouseMotion(const SDL_Event& event) {
    if (!myFingerDown) {
        return;
    }
    const engine::Vec2 windowPoint(static_cast<float>(event.motion.x),
                                   static_cast<float>(event.motion.y));
    myFingerPoint = myLetterbox.windowToDesign(windowPoint);
    mySession.touchMoved(FINGER, myFingerPoint);
}

void WindowHost::handleMouseWheel(const SDL_Event& event) {
    if (mySession.isInBackground()) {
        return;
    }
    updateLetterbox();
    const engine::Vec2 windowPoint(static_cast<float>(event.wheel.mouseX),
                                   static_cast<float>(event.wheel.mouseY));
    if (!myLetterbox.containsWindowPoint(windowPoint)) {
        return;
    }
    const bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    const engine::Vec2 steps = wheelSteps(event.wheel.preciseX, event.wheel.preciseY, shift);
    if (steps != engine::Vec2::ZERO) {
        mySession.scroll(myLetterbox.windowToDesign(windowPoint), steps);
    }
}

void WindowHost::handleKey(const SDL_Event& event) {
    if (event.key.repeat != 0) {
        return;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    engine::EditBox* editing = engine::EditBox::getFocused();
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (key == SDLK_ESCAPE && editing != nullptr) {
        mySession.endEditing();
    } else if (key == SDLK_ESCAPE) {
        mySession.key(engine::KeyCode::ESCAPE);
    } else if (key == SDLK_BACKSPACE && editing != nullptr) {
        mySession.deleteBackward();
    } else if (enter && !alt && editing != nullptr) {
        mySession.sendReturn();
    } else if ((enter && alt) || key == SDLK_F11) {
        toggleFullscreen();
    } else if (enter) {
        mySession.key(engine::KeyCode::ENTER);
    } else if (key >= SDLK_1 && key <= SDLK_5 && editing == nullptr) {
        mySession.key(digitKey(static_cast<int>(key - SDLK_1)));
    } else if (key >= SDLK_KP_1 && key <= SDLK_KP_5 && editing == nullptr) {
        mySession.key(digitKey(static_cast<int>(key - SDLK_KP_1)));
    } else if (key == SDLK_F12) {
        myScreenshotWanted = true;
    }
}

bool WindowHost::showMessage(const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Pastelia", text.c_str(), nullptr) == 0;
}

}  // namespace host
