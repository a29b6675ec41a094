/*
 * Works out the game's edition from two sources: a code from the command line, held in memory, and
 * a code in the settings store. Both are checked with Language::isEditionCode, so an unknown text
 * counts as no choice. applyAtLaunch hands the winner to Language, while a later save changes only
 * the store; currentEdition and nextStartEdition can therefore differ until the next launch.
 */
#include "frame/LanguageChoice.h"

#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "shop/ShopKeys.h"

namespace {

std::string& commandLineEdition() {
    static std::string code;
    return code;
}

// The opening flag's value once the opening has been seen.
constexpr int OPENING_SEEN = 2;

}  // namespace

void LanguageChoice::setCommandLineEdition(const std::string& code) {
    commandLineEdition() = Language::isEditionCode(code) ? code : std::string();
}

void LanguageChoice::applyAtLaunch() {
    Language::setEdition(commandLineEdition().empty() ? saved() : commandLineEdition());
}

bool LanguageChoice::isNeeded() {
    if (!commandLineEdition().empty() || !saved().empty() || Language::deviceHasOwnEdition()) {
        return false;
    }
    // A flag that was never stored reads as 0, which differs from OPENING_SEEN, so a fresh install
    // is asked.
    return DataManager::getInstance()->loadData(ShopKeys::OPENING_FLAG, 0) != OPENING_SEEN;
}

std::string LanguageChoice::saved() {
    const std::string code = engine::UserDefault::getInstance().getStringForKey(KEY_EDITION, "");
    return Language::isEditionCode(code) ? code : std::string();
}

void LanguageChoice::save(const std::string& code) {
    if (!Language::isEditionCode(code)) {
        return;
    }
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setStringForKey(KEY_EDITION, code);
    store.flush();
}

std::string LanguageChoice::nextStartEdition() {
    if (!commandLineEdition().empty()) {
        return commandLineEdition();
    }
    const std::string chosen = saved();
    return chosen.empty() ? currentEdition() : chosen;
}

// Type 0 also covers device languages without an edition, so a French device gives "ja" here.
std::string LanguageChoice::currentEdition() {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return "zh_TW";
        case Language::SIMPLIFIED_CHINESE:
            return "zh_CN";
        case Language::ENGLISH:
            return "en";
        default:
            return "ja";
    }
}
