#pragma once
// Tells the renderer which face of each font collection the game's font files stand for:
// the Japanese file is face 0 of its collection, the traditional Chinese file face 3 and the
// simplified Chinese file face 2. The English file falls back to the Japanese one.

class FontFaces {
public:
    static void registerAll();
};
