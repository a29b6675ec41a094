/*
 * Reads the engine clock here, keeping its header out of PlatformHost.h.
 */
#include "platform/PlatformHost.h"

#include "engine/base/Clock.h"

int64_t PlatformHost::getCurrentTime() {
    return engine::Clock::wallSeconds();
}
