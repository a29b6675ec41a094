/*
 * Turns SIGINT and SIGTERM into one flag, which request sets too and requested polls; nothing here
 * clears it.
 */
#include "host/QuitSignals.h"

#include <csignal>

#include <signal.h>

namespace host {

namespace {

// A type that a handler can write without tearing the value the loops read.
volatile std::sig_atomic_t theQuitRequested = 0;

void onSignal(int) {
    theQuitRequested = 1;
}

}  // namespace

void QuitSignals::install() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void QuitSignals::ignoreBrokenPipe() { signal(SIGPIPE, SIG_IGN); }

bool QuitSignals::requested() {
    return theQuitRequested != 0;
}

void QuitSignals::request() {
    theQuitRequested = 1;
}

}  // namespace host
