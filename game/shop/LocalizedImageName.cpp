/*
 * Inserts the game's language suffix before the last ".png" of a path; without a game, a suffix or
 * that extension the path comes back unchanged.
 */
#include "shop/LocalizedImageName.h"

#include "frame/Game.h"

std::string LocalizedImageName::of(const std::string& path) {
    const Game* game = Game::getInstance();
    const std::string suffix = game ? game->getLanguageSuffix() : std::string();
    const size_t dot = path.rfind(".png");
    if (suffix.empty() || dot == std::string::npos) {
        return path;
    }
    return path.substr(0, dot) + suffix + path.substr(dot);
}
