// The `pastelia` program: parses the command line, prepares the engine and runs one mode.
// Exit status: 0 success, 1 a failure while running (or script lines that failed), 2 a bad
// command line or a data folder that another running game holds, 3 a saved game that cannot
// be opened or created (nothing was played).

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"
#include "host/ApplicationFactory.h"
#include "host/ControlLoop.h"
#include "host/DataFolderLock.h"
#include "host/DesktopPlatform.h"
#include "host/EngineSetup.h"
#include "host/HeadlessDriver.h"
#include "host/HostSession.h"
#include "host/Options.h"
#include "host/ProtocolOutput.h"
#include "host/QuitSignals.h"
#include "host/SaveProblemTexts.h"
#include "host/SaveTransfer.h"
#include "host/SceneFrame.h"
#include "host/ScriptRunner.h"
#include "host/Version.h"
#include "host/WindowHost.h"
#include "platform/CommonFunction.h"

namespace {

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return !in.bad();
}

int runHeadless(const host::Options& options, host::HostSession& session) {
    std::string script;
    if (options.mode == host::RunMode::Script && !readWholeFile(options.scriptFile, script)) {
        std::fprintf(stderr, "pastelia: cannot read the script %s\n", options.scriptFile.c_str());
        return 1;
    }
    host::HeadlessDriver driver(session, options.width, options.height);
    driver.setStopRequested(host::QuitSignals::requested);
    // The application may print while it launches; only protocol lines go to stdout.
    host::ProtocolOutput out;
    out.capture();
    if (!session.launch()) {
        std::fprintf(stderr, "pastelia: the application did not start\n");
        return 1;
    }
    int errors = 0;
    if (options.mode == host::RunMode::Script) {
        errors = host::ScriptRunner::run(script, driver, out.stream(), host::QuitSignals::requested)
                     .errorCount;
    } else {
        host::QuitSignals::ignoreBrokenPipe();
        host::ControlLoop::run(std::cin, driver, out.stream(), host::QuitSignals::requested);
    }
    session.shutdown();
    return errors == 0 ? 0 : 1;
}

// --export-save and --import-save: run against the opened store, report one line, exit.
int runSaveTransfer(const host::Options& options) {
    std::string message;
    const bool ok = options.exportSaveFile.empty()
                        ? host::SaveTransfer::importSave(options.importSaveFile, message)
                        : host::SaveTransfer::exportSave(options.exportSaveFile, message);
    std::fprintf(ok ? stdout : stderr, "%s%s\n", ok ? "" : "pastelia: ", message.c_str());
    return ok ? 0 : 1;
}

// A second start on a folder another game holds touches nothing: one line, and in a window a
// short message in the player's language as well.
int reportFolderInUse(const host::Options& options) {
    const std::string folder = engine::FileUtils::getInstance().getWritablePath();
    std::fprintf(stderr, "pastelia: %s\n", host::DataFolderLock::heldLine(folder).c_str());
    if (!options.isHeadless() && options.exportSaveFile.empty() && options.importSaveFile.empty()) {
        Language::setDeviceLocaleFromText(host::DesktopPlatform::localeFrom(options));
        host::WindowHost::showMessage(host::DataFolderLock::heldMessage());
    }
    return 2;
}

// A game that cannot save must not be played: one line, in a window a message in the
// player's language too, and nothing in the folder touched.
int reportStoreUnusable(const host::Options& options, const std::string& path,
                        const std::string& reason) {
    std::fprintf(stderr, "pastelia: %s\n", host::SaveProblemTexts::startLine(path, reason).c_str());
    if (!options.isHeadless() && options.exportSaveFile.empty() && options.importSaveFile.empty()) {
        Language::setDeviceLocaleFromText(host::DesktopPlatform::localeFrom(options));
        host::WindowHost::showMessage(host::SaveProblemTexts::startMessage(path, reason));
    }
    return host::SaveProblemTexts::EXIT_STORE_UNUSABLE;
}

int runWindow(const host::Options& options, host::HostSession& session) {
    host::WindowHost window(options, session);
    std::string error;
    if (!window.open(error)) {
        std::fprintf(stderr, "pastelia: %s\n", error.c_str());
        return 1;
    }
    return window.run();
}

}  // namespace

int main(int argc, char** argv) {
    host::QuitSignals::install();
    const std::vector<std::string> args(argv + 1, argv + argc);
    host::Options options;
    std::string error;
    if (!host::parseOptions(args, options, error)) {
        std::fprintf(stderr, "pastelia: %s\nTry 'pastelia --help'.\n", error.c_str());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(host::usageText().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("pastelia %s\n", host::versionString());
        return 0;
    }
    if (!host::EngineSetup::apply(options, error)) {
        std::fprintf(stderr, "pastelia: %s\n", error.c_str());
        return 1;
    }
    // Held until the process ends; the system drops it if the process dies. An export only
    // reads, so it shares the folder with other readers and works on a read-only backup.
    host::DataFolderLock lock;
    const std::string folder = engine::FileUtils::getInstance().getWritablePath();
    const bool exporting = !options.exportSaveFile.empty();
    const auto mode =
        exporting ? host::DataFolderLock::Mode::SHARED : host::DataFolderLock::Mode::EXCLUSIVE;
    switch (lock.acquire(folder, error, mode)) {
        case host::DataFolderLock::Result::HELD:
            return reportFolderInUse(options);
        case host::DataFolderLock::Result::FAILED:
            return reportStoreUnusable(options, folder + "settings.sqlite", error);
        case host::DataFolderLock::Result::ACQUIRED:
            break;
    }
    if (exporting) {
        host::EngineSetup::openStoreForReading();
        const int status = runSaveTransfer(options);
        engine::UserDefault::shutdown();
        return status;
    }
    host::EngineSetup::openStore();
    engine::UserDefault& store = engine::UserDefault::getInstance();
    if (!store.isPersistent()) {
        const int status = reportStoreUnusable(options, store.getPath(), store.getSaveProblem());
        engine::UserDefault::shutdown();
        return status;
    }
    engine::Log::setFile(folder + host::EngineSetup::LOG_FILE_NAME, engine::Log::DEFAULT_FILE_CAP);
    if (!options.importSaveFile.empty()) {
        const int status = runSaveTransfer(options);
        engine::UserDefault::shutdown();
        return status;
    }
    // The platform outlives the session: the game may call the bridge until it has shut down.
    host::DesktopPlatform platform(options);
    platform.setQuitHandler(host::QuitSignals::request);
    CommonFunction::getInstance()->setHost(&platform);
    engine::Director::getInstance().setFrameSize(
        host::SceneFrame::fit(options.width, options.height, options.tablet));

    int status = 0;
    {
        host::HostSession session(host::ApplicationFactory::create(options));
        status = options.isHeadless() ? runHeadless(options, session) : runWindow(options, session);
        session.shutdown();
        // The scenes go while the application that built them still exists.
        engine::Director::getInstance().reset();
    }
    CommonFunction::getInstance()->setHost(nullptr);
    engine::UserDefault::shutdown();
    return status;
}
