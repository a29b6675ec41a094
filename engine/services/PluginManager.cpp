/*
 * Turns a name into a live ad plug-in: loading looks up the factory stored under that name, runs
 * it and keeps the result in a list, and unloading destroys it from there.
 */
#include "engine/services/PluginManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/services/DesktopAdPlugin.h"

namespace engine {

PluginManager& PluginManager::getInstance() {
    static PluginManager instance;
    return instance;
}

PluginManager::PluginManager() {
    Factory desktop = [](const std::string& name) -> std::unique_ptr<AdPlugin> {
        return std::make_unique<DesktopAdPlugin>(name);
    };
    registerFactory("AdsAdmob", desktop);
    registerFactory("AdsAdstir", desktop);
}

AdPlugin* PluginManager::loadPlugin(const std::string& name) {
    auto it = myFactories.find(name);
    if (it == myFactories.end()) {
        Log::info("PluginManager: no plug-in named %s", name.c_str());
        return nullptr;
    }
    std::unique_ptr<AdPlugin> plugin = it->second(name);
    if (!plugin)
        return nullptr;
    // The list holds owning pointers, so growing it moves only those, and pointers handed out
    // earlier stay valid.
    myPlugins.push_back(std::move(plugin));
    return myPlugins.back().get();
}

// Destroys the plug-in, so the caller's pointer dangles afterwards; a pointer not in the list
// changes nothing.
void PluginManager::unloadPlugin(AdPlugin* plugin) {
    myPlugins.erase(std::remove_if(myPlugins.begin(), myPlugins.end(),
                                   [plugin](const std::unique_ptr<AdPlugin>& loaded) {
                                       return loaded.get() == plugin;
                                   }),
                    myPlugins.end());
}

void PluginManager::unloadAll() {
    myPlugins.clear();
}

// An existing name gets the new factory, for later loads only.
void PluginManager::registerFactory(const std::string& name, Factory factory) {
    myFactories[name] = std::move(factory);
}

bool PluginManager::isRegistered(const std::string& name) const {
    return myFactories.count(name) > 0;
}

}  // namespace engine
