/*
 * Registers a face index for each font path that Language::getFontName() can return.
 */
#include "frame/FontFaces.h"

#include "engine/render/FontRegistry.h"

void FontFaces::registerAll() {
    engine::FontRegistry::setFaceForFile("fonts/japanese.ttc", 0);
    engine::FontRegistry::setFaceForFile("fonts/chinese.ttc", 3);
    engine::FontRegistry::setFaceForFile("fonts/simChinese.otf", 2);
}
