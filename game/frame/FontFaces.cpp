#include "frame/FontFaces.h"

#include "engine/render/FontRegistry.h"

void FontFaces::registerAll() {
    engine::FontRegistry::setFaceForFile("fonts/japanese.ttc", 0);
    engine::FontRegistry::setFaceForFile("fonts/chinese.ttc", 3);
    engine::FontRegistry::setFaceForFile("fonts/simChinese.otf", 2);
    // The English font has Latin letters only: a catalog text not translated yet (or a
    // language's own name on the language choice) is drawn in Japanese.
    engine::FontRegistry::setFallbackForFile("fonts/english.ttf", "fonts/japanese.ttc");
}
