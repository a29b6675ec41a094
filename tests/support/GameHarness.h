#pragma once
// Header-only harness for screen tests: the whole game started in-process and headless, as the
// host starts it, with
// - a fresh temporary folder as the writable directory and the home of a new settings store
//   (saved keys may be written before `launch()` to start from a given game), in which the
//   opening and every tutorial are already marked seen (`markIntroductionsSeen`);
// - the virtual clock (wall and calendar) starting at `EPOCH`, advanced 1/60 s before every
//   frame, and seeded random numbers;
// - a RecordingPlatformHost behind the bridge and the recording audio back end;
// - the built assets ("hd") as the resource root.
// `launch()` runs the splash until the main scene has been built. Taps go through the real
// touch dispatch of the host session at a node's world centre. Everything autoreleased is
// drained after every frame by the director and again at teardown.
//
// Tests use the fixture `ScreenTest` (support/ScreenHarness.h); benchmarks own a
// `ScreenHarness` directly (this header needs no test framework). Only one harness may be
// alive at a time: the engine and the game are process-wide singletons.

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/ImageSets.h"
#include "engine/render/Label.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
#include "frame/GameApplication.h"
#include "frame/Language.h"
#include "frame/LanguageChoice.h"
#include "host/Command.h"
#include "host/GameApplicationAdapter.h"
#include "host/HeadlessDriver.h"
#include "host/HostSession.h"
#include "host/SceneFrame.h"
#include "platform/CommonFunction.h"
#include "platform/RecordingPlatformHost.h"

namespace screens {

class ScreenHarness {
public:
    static constexpr int64_t EPOCH = 1700000000;  // 2023-11-14 22:13:20 UTC
    static constexpr double FRAME = 1.0 / 60.0;

    // `language` as the host gives it: "ja", "zh_TW", "zh_CN", "en_US", ...; "en" stands for
    // an English device playing the English edition (as `--lang en --edition en`), any other
    // text for the device alone. `width` × `height` pixels of a phone screen (the visible
    // area is 640 wide and as high as the aspect gives).
    explicit ScreenHarness(const std::string& language = "ja", int width = 640, int height = 1136)
        : myWidth(width), myHeight(height) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pastelia-screens-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            myFolder = pattern;
        }
        engine::Director::getInstance().reset();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(std::filesystem::path(PASTELIA_HD_DIR).parent_path().string());
        // As the program finds them: the large images beside hd/, used by large shots.
        engine::ImageSets::setScaledSet(
            PASTELIA_HD_DIR,
            (std::filesystem::path(PASTELIA_HD_DIR).parent_path() / "hd2x").string(), 2.0f);
        files.setWritablePath(myFolder + "/");
        engine::Clock::useVirtual(EPOCH);
        engine::Random::seed(12345);
        engine::Random::clearScript();
        engine::UserDefault::reopen(myFolder);
        engine::AudioEngine::getInstance().useRecordingBackend();
        Language::setDeviceLocaleFromText(language);
        LanguageChoice::setCommandLineEdition(language == "en" ? "en" : "");
        myHost.myApplicationLanguage = language;
        CommonFunction::getInstance()->setHost(&myHost);
        engine::Director::getInstance().setFrameSize(
            engine::Size(static_cast<float>(width), static_cast<float>(height)));
        markIntroductionsSeen(true);
    }

    ~ScreenHarness() {
        myDriver.reset();
        if (mySession) {
            mySession->shutdown();
        }
        mySession.reset();
        engine::Director::getInstance().reset();
        engine::AutoreleasePool::getInstance().drain();
        engine::ImageSets::reset();
        CommonFunction::getInstance()->setHost(nullptr);
        engine::Clock::useReal();
        engine::Random::clearScript();
        Language::setDeviceLocale("ja", "JP");
        Language::setEdition("");
        LanguageChoice::setCommandLineEdition("");
        std::error_code ec;
        if (!myFolder.empty()) {
            std::filesystem::remove_all(myFolder, ec);
        }
    }
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    // Launches the game and runs frames until the splash has given way to the main scene
    // (the splash lasts 3 s; a little more for its fade). False when the launch failed.
    bool launch(double seconds = 4.0) {
        // The screen's shape as the host fits the scene into it, now that the test has
        // chosen the phone or the tablet.
        engine::Director::getInstance().setFrameSize(
            host::SceneFrame::fit(myWidth, myHeight, myHost.myTablet));
        mySession = std::make_unique<host::HostSession>(
            std::make_unique<host::GameApplicationAdapter<GameApplication>>());
        if (!mySession->launch()) {
            return false;
        }
        myDriver = std::make_unique<host::HeadlessDriver>(*mySession, myWidth, myHeight);
        runSeconds(seconds);
        return true;
    }

    // Frames of 1/60 s, the clock advancing before each.
    void runFrames(long count) { myDriver->runFrames(count); }
    void runSeconds(double seconds) { runFrames(std::lround(seconds / FRAME)); }
    // Jumps the wall and calendar clocks without running frames.
    static void jumpClock(double seconds) { engine::Clock::advance(seconds); }

    void background() { mySession->enterBackground(); }
    void foreground() { mySession->enterForeground(); }
    void keyBack() { mySession->keyBack(); }

    // Touches through the host session: each is one host event (store batch) and goes
    // through the director's event dispatcher like the mouse does.
    void press(const engine::Vec2& p) { mySession->touchBegan(0, p); }
    void move(const engine::Vec2& p) { mySession->touchMoved(0, p); }
    void release(const engine::Vec2& p) { mySession->touchEnded(0, p); }
    void tapAt(const engine::Vec2& p) {
        press(p);
        release(p);
    }
    // Taps the centre of the node's world bounding box; false (and no touch) for nullptr.
    bool tap(const engine::Node* node) {
        if (node == nullptr) {
            return false;
        }
        tapAt(centreOf(node));
        return true;
    }
    // Press at `from`, `steps` moves ending at `to` with one frame after each, release.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            move(from + (to - from) * t);
            runFrames(1);
        }
        release(to);
    }

    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->getWorldBoundingBox();
        return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    }

    // Scene-graph look-ups from the running scene (or from `root`), depth first in drawing
    // order; the first match or nullptr.
    static engine::Scene* runningScene() {
        return engine::Director::getInstance().getRunningScene();
    }
    static engine::Node* findNode(const std::function<bool(engine::Node*)>& match,
                                  engine::Node* root = nullptr) {
        if (root == nullptr) {
            root = runningScene();
        }
        if (root == nullptr) {
            return nullptr;
        }
        if (match(root)) {
            return root;
        }
        for (engine::Node* child : root->getChildren()) {
            if (engine::Node* found = findNode(match, child)) {
                return found;
            }
        }
        return nullptr;
    }
    static std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& match,
                                              engine::Node* root = nullptr) {
        std::vector<engine::Node*> found;
        findNode(
            [&](engine::Node* n) {
                if (match(n)) {
                    found.push_back(n);
                }
                return false;
            },
            root);
        return found;
    }
    static std::string imageOf(const engine::Node* node) {
        engine::NodeDescription d;
        node->describe(d);
        return d.image;
    }
    static engine::Node* findByName(const std::string& name, engine::Node* root = nullptr) {
        return findNode([&](engine::Node* n) { return n->getName() == name; }, root);
    }
    static engine::Node* findByTag(int tag, engine::Node* root = nullptr) {
        return findNode([&](engine::Node* n) { return n->getTag() == tag; }, root);
    }
    // A node showing exactly this image path or sprite-frame name (a menu item counts when
    // its normal image is it).
    static engine::Node* findByImage(const std::string& image, engine::Node* root = nullptr) {
        return findNode([&](engine::Node* n) { return imageOf(n) == image; }, root);
    }
    // The same, and visible on screen (itself and all its ancestors).
    static engine::Node* findVisibleByImage(const std::string& image,
                                            engine::Node* root = nullptr) {
        return findNode(
            [&](engine::Node* n) { return n->isEffectivelyVisible() && imageOf(n) == image; },
            root);
    }
    static engine::Label* findLabelWithText(const std::string& text, engine::Node* root = nullptr) {
        return dynamic_cast<engine::Label*>(findNode(
            [&](engine::Node* n) {
                auto* label = dynamic_cast<engine::Label*>(n);
                return label != nullptr && label->getString() == text;
            },
            root));
    }

    // Saves a PNG (or JPEG by name) of the current frame, drawn off-screen at the screen's
    // pixel size.
    bool shot(const std::string& path) {
        host::Command command;
        command.kind = host::CommandKind::Shot;
        command.text = path;
        return myDriver->execute(command).ok;
    }

    RecordingPlatformHost& host() { return myHost; }
    static engine::RecordingAudioBackend* audio() {
        return engine::AudioEngine::getInstance().getRecording();
    }
    // Full paths of the effects played so far (and music plays), in order.
    static std::vector<std::string> playedPaths(const std::string& operation) {
        std::vector<std::string> paths;
        if (audio() == nullptr) {
            return paths;
        }
        for (const engine::AudioCall& call : audio()->getCalls()) {
            if (call.operation == operation) {
                paths.push_back(call.path);
            }
        }
        return paths;
    }
    static size_t countPlayed(const std::string& operation, const std::string& pathSuffix) {
        const std::vector<std::string> paths = playedPaths(operation);
        return static_cast<size_t>(std::count_if(paths.begin(), paths.end(), [&](const auto& p) {
            return p.size() >= pathSuffix.size() &&
                   p.compare(p.size() - pathSuffix.size(), pathSuffix.size(), pathSuffix) == 0;
        }));
    }

    // The signed store, for preparing a saved game before launch and reading it back.
    static DataManager& data() { return *DataManager::getInstance(); }
    // The saved keys of the opening and of the eight tutorial sequences, all seen or all
    // unseen. A new harness starts from a player who has seen them all, so that a test of
    // one screen meets no page over it; a test of a first run marks them unseen (or saves
    // the key of one sequence as 0) before `launch()`.
    static void markIntroductionsSeen(bool seen) {
        data().saveData("KEY_OPENING_FLAG", seen ? 2 : 0);
        for (const int key : {1, 3, 5, 8, 10, 14, 16, 20}) {
            data().saveData("KEY_TUTORIAL_FLAG_" + std::to_string(key), seen ? 1 : 0);
        }
    }
    const std::string& folder() const { return myFolder; }
    host::HostSession& session() { return *mySession; }

private:
    int myWidth;
    int myHeight;
    std::string myFolder;
    RecordingPlatformHost myHost;
    std::unique_ptr<host::HostSession> mySession;
    std::unique_ptr<host::HeadlessDriver> myDriver;
};

}  // namespace screens
