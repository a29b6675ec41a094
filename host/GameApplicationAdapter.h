#pragma once
// Lets the host run any class that has the three entry points of host::Application under the
// same names (the game's GameApplication), without that class knowing the host.

#include "host/Application.h"

namespace host {

template <class App>
class GameApplicationAdapter : public Application {
public:
    bool didFinishLaunching() override { return myApplication.didFinishLaunching(); }
    void didEnterBackground() override { myApplication.didEnterBackground(); }
    void willEnterForeground() override { myApplication.willEnterForeground(); }

private:
    App myApplication;
};

}  // namespace host
