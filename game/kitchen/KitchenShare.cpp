/*
 * Carries a finished sweet from the screen to a social post, through static functions that keep no
 * state between calls. A name built from the clock goes to the screenshot writer, and the
 * resulting path then goes to the sharing call along with the sweet's name. That call takes the
 * path as given and does not check that an image exists there, so the caller has to heed the
 * writer's false result.
 */
#include "kitchen/KitchenShare.h"

#include <cstdio>
#include <ctime>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"
#include "platform/CommonFunction.h"

namespace {

// Must match the mark inside the localized default text too, since one search serves all
// languages.
constexpr const char* NAME_MARK = "#nnn#";

// The size test comes first because the unsigned subtraction would wrap for a text shorter than
// the ending. Case matters, so ".PNG" is refused.
bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

std::string KitchenShare::screenshotName(int64_t calendarSeconds) {
    const auto now = static_cast<std::time_t>(calendarSeconds);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 print as 2024 and 3. Two calls
    // within the same second give the same name.
    std::tm local{};
    localtime_r(&now, &local);
    char name[96];
    std::snprintf(name, sizeof name, "screenshot%d_%d_%d_%d_%d_%d.png", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return name;
}

bool KitchenShare::saveScreenshot(const std::string& fileName, engine::Node* node) {
    if (!endsWith(fileName, ".png") && !endsWith(fileName, ".jpg")) {
        engine::Log::write("saveScreenshot: only JPG or PNG can be saved, not " + fileName);
        return false;
    }
    if (!node) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    return engine::RenderTexture::saveNode(
        node, visible, 0.5f, engine::FileUtils::getInstance().getWritablePath() + fileName);
}

std::string KitchenShare::shareText(const std::string& sweetName) {
    const std::string appName = LocalizedString("APP_NAME");
    std::string text;
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            text = std::string(NAME_MARK) + "完成！西餅店的重建計劃，遊戲「" + appName + "」";
            break;
        case Language::SIMPLIFIED_CHINESE:
            text = std::string(NAME_MARK) + "完成！西饼店的重建计划，游戏「" + appName + "」";
            break;
        default:
            text = LocalizedString("SHARE_DESC_RESULT");
            break;
    }
    const size_t mark = text.find(NAME_MARK);
    // Only the first mark is replaced; a text without one goes out unchanged, without the sweet's
    // name.
    if (mark != std::string::npos) {
        text.replace(mark, std::char_traits<char>::length(NAME_MARK), sweetName);
    }
    return text;
}

void KitchenShare::share(const std::string& imagePath, const std::string& sweetName) {
    CommonFunction* bridge = CommonFunction::getInstance();
    // The stored address must lack its scheme, which is prepended here.
    bridge->setGameShareInfo(LocalizedString("APP_NAME"), shareText(sweetName),
                             "http://" + LocalizedString("SHARE_URL_AND"), imagePath);
    bridge->showGameShareTwitter();
}
