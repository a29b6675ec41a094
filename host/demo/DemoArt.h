#pragma once
// The demo's pictures, drawn in code so that the demo needs no asset files.
// Each returns an autoreleased texture (nullptr if SDL cannot make a surface).

#include "engine/base/Types.h"

namespace engine {
class Texture2D;
}

namespace host {

class DemoArt {
public:
    // A filled disc with a darker rim, `diameter` pixels across (a macaron seen from above).
    static engine::Texture2D* disc(int diameter, const engine::Color4B& fill,
                                   const engine::Color4B& rim);
    // A rounded rectangle with corners of `radius` pixels (a button, a cake).
    static engine::Texture2D* roundedBox(int width, int height, int radius,
                                         const engine::Color4B& fill, const engine::Color4B& rim);
};

}  // namespace host
