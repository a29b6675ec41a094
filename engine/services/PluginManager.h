#pragma once
// Makes ad plug-ins by name from a registry compiled into the engine ("AdsAdmob" and
// "AdsAdstir" on the desktop) and owns them until they are unloaded or the manager goes.
// Each load makes a new plug-in, so two slots that use the same network keep separate
// settings. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdPlugin.h"

namespace engine {

class PluginManager {
public:
    using Factory = std::function<std::unique_ptr<AdPlugin>(const std::string& name)>;

    static PluginManager& getInstance();

    // A new plug-in of that name, owned by the manager; nullptr (logged) for unknown names.
    AdPlugin* loadPlugin(const std::string& name);
    void unloadPlugin(AdPlugin* plugin);
    void unloadAll();
    const std::vector<std::unique_ptr<AdPlugin>>& getLoadedPlugins() const { return myPlugins; }

    // Adds a name to the registry (an engine back end, or a test's fake network).
    void registerFactory(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const;

    // Whether the host draws placeholders of visible desktop banners (--show-ads).
    void setPlaceholdersEnabled(bool enabled) { myPlaceholdersEnabled = enabled; }
    bool arePlaceholdersEnabled() const { return myPlaceholdersEnabled; }

    PluginManager();

private:
    std::map<std::string, Factory> myFactories;
    std::vector<std::unique_ptr<AdPlugin>> myPlugins;
    bool myPlaceholdersEnabled = false;
};

}  // namespace engine
