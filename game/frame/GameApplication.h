#pragma once
// The application delegate: the three entry points the host calls (launch once, then
// background and foreground alternately), all on the main thread between frames. It owns the
// one Game for its whole life. The host's adapter (host/GameApplicationAdapter) wraps it.

#include <memory>

class Game;

class GameApplication {
public:
    // The one made last (nullptr before and after).
    static GameApplication* getInstance();

    GameApplication();
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // Design resolution and search paths, Game::init(), then the splash scene. Always true.
    bool didFinishLaunching();
    // Stops frames and sound, and saves the main scene's unsaved state.
    void didEnterBackground();
    // Restarts frames and sound, settles sales made while away, and may show the promotion.
    void willEnterForeground();

    Game* getGame() const { return myGame.get(); }

private:
    std::unique_ptr<Game> myGame;
};
