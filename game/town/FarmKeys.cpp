/*
 * Builds the farm's save keys by joining a fixed prefix with the area and, for plot keys, the
 * plot: area 2, plot 1 ends in "_2_1".
 */
#include "town/FarmKeys.h"

namespace {

std::string perArea(const char* prefix, int area) {
    return std::string(prefix) + "_" + std::to_string(area);
}

std::string perPlot(const char* prefix, int area, int plot) {
    return perArea(prefix, area) + "_" + std::to_string(plot);
}

}  // namespace

std::string FarmKeys::level(int area) {
    return perArea("KEY_FARM_LEVEL", area);
}

std::string FarmKeys::status(int area, int plot) {
    return perPlot("KEY_FARM_STATUS", area, plot);
}

std::string FarmKeys::growTime(int area, int plot) {
    return perPlot("KEY_FARM_TIME_TO_GROW", area, plot);
}

std::string FarmKeys::growStart(int area, int plot) {
    return perPlot("KEY_FARM_P_T_G_T", area, plot);
}

// Area 0 gives a key ending in "_1", unlike the zero-based keys above.
std::string FarmKeys::tutorialFlag(int area) {
    return perArea("KEY_TUTORIAL_FARM_FLAG", area + 1);
}
