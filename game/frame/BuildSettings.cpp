/*
 * Fails the build unless the settings salt has twelve characters.
 */
#include "frame/BuildSettings.h"

#include <string_view>

static_assert(std::string_view(BuildSettings::SETTINGS_SALT).size() == 12,
              "the settings salt must be 12 characters");
