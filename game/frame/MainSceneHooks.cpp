#include "frame/MainSceneHooks.h"

MainSceneHooks& MainSceneHooks::get() {
    static MainSceneHooks hooks;
    return hooks;
}
