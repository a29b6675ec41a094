#pragma once
// Runs the demo scene (--demo) with the phone or tablet resolution policy.

#include "host/Application.h"

namespace host {

class DemoApplication : public Application {
public:
    explicit DemoApplication(bool tablet) : myTablet(tablet) {}

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    bool myTablet;
};

}  // namespace host
