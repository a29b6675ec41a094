#pragma once

#include <memory>
#include <string>
#include <vector>

class Canvas;

// Composes a contact sheet of built assets: the entries of a list file (one per line, a file
// path under hd/, "atlas.plist#frame.png", or "mock:NAME.png" for a composed screen in
// mockDir), each scaled into a labelled cell on a checkerboard so transparency shows.
class ContactSheet {
public:
    static bool write(const std::string& listPath, const std::string& hdDir,
                      const std::string& mockDir, const std::string& outPath, std::string& error);
    // One cell: what to load (as in the list file) and the words under it.
    struct Cell {
        std::string myEntry;
        std::string myLabel;
    };
    // The same for given cells: `columns` cells of `cell` pixels a row, each image shrunk to
    // fit (never enlarged).
    static bool writeGrid(const std::vector<Cell>& cells, const std::string& hdDir,
                          const std::string& mockDir, int cell, int columns,
                          const std::string& outPath, std::string& error);
    // Loads a built file or atlas frame ("atlas.plist#frame.png"); false when it cannot be found.
    static bool loadEntry(const std::string& hdDir, const std::string& entry,
                          std::unique_ptr<Canvas>& out);
};
