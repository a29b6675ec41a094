#pragma once
// Images drawn at more than one size. The first set is drawn at one pixel per design point. A
// second folder may hold the same images under the same names (same layout of folders) drawn
// at `scale` times the pixels; while the screen shows more than about 1.3 pixels per design
// point, every image found there is taken from it instead, so a large window or a HiDPI screen
// shows the art's own detail rather than the first set scaled up. An image the second folder
// lacks comes from the first. Fonts, sounds, catalogs and atlas indexes are always read from
// the first set: content sizes, atlas rectangles and positions are design points whatever set
// the pixels come from (Texture2D's scale), so layouts and hit boxes do not change.
//
// Switching sets reloads the textures already loaded in place (TextureCache): the sprites
// showing them keep their texture and their sizes, and draw the new pixels.
//
// The same pixel scale sets the director's, by which labels compose their text (Label.h).

#include <string>

namespace engine {

class ImageSets {
public:
    // Above this many pixels per design point the second set is used...
    static constexpr float SCALED_ABOVE = 1.3f;
    // ...and below this the first again, so a window resized about the threshold does not
    // reload every image at each step.
    static constexpr float FIRST_BELOW = 1.2f;

    // `baseFolder` holds the first set and `scaledFolder` the second, full paths; an empty
    // `scaledFolder` leaves only the first.
    static void setScaledSet(const std::string& baseFolder, const std::string& scaledFolder,
                             float scale);
    // Screen pixels per design point, as the host draws the scene now.
    static void setPixelScale(float pixelScale);
    static float getPixelScale();
    // Pixels per point of the set in use: 1, or the second set's scale.
    static float getImageScale();
    // The file to read for the image at full path `fullPath` (a path in the first set), and
    // in `scale` its pixels per point.
    static std::string choose(const std::string& fullPath, float& scale);
    // Back to the first set alone at one pixel per point (tests).
    static void reset();
};

}  // namespace engine
