#pragma once

#include <string>

// Composes still pictures of screens from built assets, for reviewing sizes and layouts before
// (and besides) the game's own screenshots. A mock file holds one screen per block:
//   screen OUT.png W H
//   IMAGE X Y [AX AY [SCALE [ANGLE [OPACITY]]]]   (opacity 0..255)
// in design points with the origin at the bottom-left, y up, as the game places its sprites;
// the anchor defaults to the centre. IMAGE is a path under hd/ or "atlas.plist#frame.png".
class ScreenMock {
public:
    static bool write(const std::string& mockPath, const std::string& hdDir,
                      const std::string& outDir, std::string& error);
};
