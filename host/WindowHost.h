#pragma once
// Window mode: an SDL window titled "Pastelia" that shows the design frame fitted and
// centred (HiDPI aware), with art beside it where the window is wider (SideArt.h), with sound through the mixer (headless runs keep the engine's recording
// audio back end). The game ticks at 60 per second; a frame is drawn and presented only when
// the director's picture-changed mark is up (something moved, a touch, a window event), so an
// idle screen costs next to nothing. Between ticks the host sleeps in the event wait, so
// input is handled the moment it arrives.
//
// Input: the left mouse button is one finger (pressed on a bar, it is ignored until it is
// released); Escape is the back key (while an edit box has the focus it only ends editing,
// as a phone's back key first hides the keyboard); typed text, Backspace and Return go to the
// focused edit box; the mouse wheel and the touchpad scroll what lies under the pointer
// (Shift+wheel sideways; see WheelSteps.h), never as a touch; Alt+Enter toggles fullscreen;
// F12 saves a screenshot
// into the data folder. Minimising or losing the focus is the background event, restoring
// or regaining it the foreground event. Closing the window, SIGINT and SIGTERM run the
// background event before the program quits.
//
// The window comes back where it was: its size, position and fullscreen state are saved when
// the program quits and restored at the next open, brought back onto a display if the one it
// was on is gone (WindowGeometry.h). --size and --fullscreen on the command line win.

#include <memory>
#include <string>

#include "host/AdPlaceholders.h"
#include "host/Letterbox.h"
#include "host/Options.h"
#include "host/SaveProblemBanner.h"
#include "host/SideArt.h"
#include "host/WindowCanvas.h"
#include "host/WindowGeometry.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {
class SdlRenderer;
}

namespace host {

class HostSession;

class WindowHost {
public:
    WindowHost(const Options& options, HostSession& session);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Opens the window. False with a one-line `error` when there is no display.
    bool open(std::string& error);
    // Launches the application and runs until it quits; returns the exit status.
    int run();
    // The open window (nullptr before `open`), for tests that feed it events.
    SDL_Window* window() const { return myWindow; }
    // Frames presented so far: an idle screen adds none.
    unsigned long presentedFrames() const { return myPresentedFrames; }
    // A message box titled "Pastelia" with an OK button, shown before (or without) a window;
    // false when the system cannot show one (no display).
    static bool showMessage(const std::string& text);

private:
    void handleEvent(const SDL_Event& event);
    void handleMouseButton(const SDL_Event& event, bool down);
    void handleMouseMotion(const SDL_Event& event);
    void handleMouseWheel(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void updateLetterbox();
    // One tick of the game, then a new picture when anything in it changed.
    void frame(float dt);
    // Lets images no frame has shown for a while give up their memory (once a second).
    void releaseIdleImages();
    // Draws the scene as it stands and presents it.
    void present();
    // The art beside a scene narrower than the window (SideArt.h), taken anew when due;
    // true when it drew the sides (a target that keeps its pixels keeps them otherwise).
    bool drawSideArt(bool wholeFrame, long long changedPixels);
    void saveScreenshot();
    void toggleFullscreen();
    // The window's place while it is not fullscreen, kept for saving.
    void rememberWindowedPlace();
    void saveGeometry();
    // Keeps SDL's text input on exactly while an edit box has the focus.
    void followEditFocus();

    const Options& myOptions;
    HostSession& mySession;
    SDL_Window* myWindow = nullptr;
    WindowCanvas myCanvas;
    SDL_Renderer* mySdlRenderer = nullptr;  // the canvas's
    std::unique_ptr<engine::SdlRenderer> myRenderer;
    Letterbox myLetterbox;
    AdPlaceholders myAdPlaceholders;
    SaveProblemBanner mySaveProblemBanner;
    SideArt mySideArt;
    bool mySideArtDue = false;  // the picture changed since the last copy
    bool mySideArtChanged = false;  // a frame since the last copy changed much of the scene
    unsigned long long mySideArtTaken = 0;  // SDL ticks (ms) of the last copy
    int mySideArtWidth = 0;
    int mySideArtHeight = 0;
    bool myFingerDown = false;
    engine::Vec2 myFingerPoint;  // design point of the last press or move
    bool myQuit = false;
    bool myScreenshotWanted = false;
    bool mySdlStarted = false;
    WindowGeometry myGeometry;
    unsigned long myPresentedFrames = 0;
    unsigned long long myImagesSwept = 0;  // SDL ticks (ms) of the last look for idle images
};

}  // namespace host
