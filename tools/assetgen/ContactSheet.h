#pragma once

#include <memory>
#include <string>

class Canvas;

// Composes a contact sheet of built assets: the entries of a list file (one per line, a file
// path under hd/, "atlas.plist#frame.png", or "mock:NAME.png" for a composed screen in
// mockDir), each scaled into a labelled cell on a checkerboard so transparency shows.
class ContactSheet {
public:
    static bool write(const std::string& listPath, const std::string& hdDir,
                      const std::string& mockDir, const std::string& outPath, std::string& error);
    // Loads a built file or atlas frame ("atlas.plist#frame.png"); false when it cannot be found.
    static bool loadEntry(const std::string& hdDir, const std::string& entry,
                          std::unique_ptr<Canvas>& out);
};
