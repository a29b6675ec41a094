#pragma once

#include <string>

// Composes a contact sheet of built assets: the entries of a list file (one per line, a file
// path under hd/ or "atlas.plist#frame.png"), each scaled into a labelled cell on a
// checkerboard so transparency shows.
class ContactSheet {
public:
    static bool write(const std::string& listPath, const std::string& hdDir,
                      const std::string& outPath, std::string& error);
};
