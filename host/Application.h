#pragma once
// The seam between the host program and what it runs: the game, or the demo scene (--demo).
//
// How the game plugs in. The game's `GameApplication` (game/frame/GameApplication.h) does not
// derive from this class and includes no host header; it only has, public, a default
// constructor and the three entry points below under the same names and signatures:
//     bool didFinishLaunching();
//     void didEnterBackground();
//     void willEnterForeground();
// The host wraps it in `GameApplicationAdapter` (host/GameApplicationAdapter.h) and runs it by
// default; the host's demo scene runs instead with `--demo`.
//
// What the host has done before `didFinishLaunching()`:
//   - engine::FileUtils: resource root = the folder that holds the art sets, "hd" among them
//     (host/AssetFolder.h; the game sets the search path "hd" itself); writable path =
//     --data-dir or the XDG default;
//   - engine::Clock virtual (headless, or --clock EPOCH) and engine::Random seeded (--seed);
//   - the settings store opened in the writable path;
//   - the director told the frame size: the --size screen in pixels (640 × 1136 by default)
//     in every mode; a window of another size letterboxes that frame. No renderer is attached
//     yet (the window attaches its own right after launch; headless runs draw only for `shot`);
//   - the desktop platform behind the game's bridge installed: the host constructs
//     `DesktopPlatform(const host::Options&)` (host/DesktopPlatform.h, a PlatformHost) and
//     passes it to CommonFunction::getInstance()->setHost(); it outlives the application.
//     Its quit handler (the player confirmed quitting) ends the run the orderly way.
//     host/Options.h has the language, login URL, ads and browser settings.
// `didFinishLaunching()` sets the design resolution policy and runs the first scene; it
// returns false when the game cannot start (the program then exits non-zero). From then on
// the host ticks the director every 1/60 s.
//
// Lifecycle calls, all on the main thread between frames:
//   - `didEnterBackground()`: window minimised or focus lost, the `background` command, and
//     once before the program quits (window closed, SIGINT, SIGTERM, `quit`, end of a script)
//     unless it is already in the background. Stopping the animation is the application's
//     job. Afterwards the host checkpoints the settings store with a full sync.
//   - `willEnterForeground()`: window restored or focused, the `foreground` command; only ever
//     after a `didEnterBackground()`.
// Touches and keys reach the application through engine::EventDispatcher, each host event
// bracketed by the store's beginBatch()/commit().

namespace host {

class Application {
public:
    virtual ~Application() = default;

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace host
