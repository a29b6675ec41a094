#pragma once
// The shapes and languages every screen of the gallery is looked at in, and the look itself:
// the picture saved (and kept in PASTELIA_SCREENSHOT_DIR when it is set, which is how
// docs/screens/ is made) and the texts of the running scene checked (no two overlap, no label
// leaves its plate; in English, no Japanese or Chinese word or picture is shown).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens_gallery/EnglishCheck.h"
#include "screens_gallery/TextLayoutCheck.h"
#include "support/KeptShots.h"
#include "support/ScreenHarness.h"

namespace gallery {

struct Shape {
    const char* myLanguage;
    const char* myTag;  // file-name part for the language
    int myWidth;
    int myHeight;
    bool myTablet;
    const char* mySize;  // file-name part for the screen
};

// Japanese, traditional and simplified Chinese and English, each on both phones and on a
// tablet held sideways and on the desktop's 1920 × 1080 (the phone layout fitted to its
// height, with the side art); and at 3840 × 2160 (from the images at twice the size) in
// Japanese.
inline auto galleryShapes() {
    return ::testing::Values(Shape{"ja", "ja", 640, 960, false, "640x960"},
                             Shape{"ja", "ja", 640, 1136, false, "640x1136"},
                             Shape{"ja", "ja", 1024, 768, true, "tablet"},
                             Shape{"ja", "ja", 1920, 1080, false, "1920x1080"},
                             Shape{"ja", "ja", 3840, 2160, false, "3840x2160"},
                             Shape{"zh_TW", "zh_TW", 640, 960, false, "640x960"},
                             Shape{"zh_TW", "zh_TW", 640, 1136, false, "640x1136"},
                             Shape{"zh_TW", "zh_TW", 1024, 768, true, "tablet"},
                             Shape{"zh_TW", "zh_TW", 1920, 1080, false, "1920x1080"},
                             Shape{"zh_CN", "zh_CN", 640, 960, false, "640x960"},
                             Shape{"zh_CN", "zh_CN", 640, 1136, false, "640x1136"},
                             Shape{"zh_CN", "zh_CN", 1024, 768, true, "tablet"},
                             Shape{"zh_CN", "zh_CN", 1920, 1080, false, "1920x1080"},
                             Shape{"en", "en", 640, 960, false, "640x960"},
                             Shape{"en", "en", 640, 1136, false, "640x1136"},
                             Shape{"en", "en", 1024, 768, true, "tablet"},
                             Shape{"en", "en", 1920, 1080, false, "1920x1080"});
}

// How a shape reads in the test's log.
inline void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.myTag << " " << shape.mySize;
}

inline std::string shapeName(const ::testing::TestParamInfo<Shape>& shape) {
    const std::string tag = shape.param.myTag;
    const Shape& s = shape.param;
    const std::string size = s.myTablet               ? "Tablet"
                             : s.myWidth > s.myHeight ? "Desktop" + std::to_string(s.myWidth)
                             : s.myHeight == 960      ? "Phone960"
                                                      : "Phone1136";
    return std::string(tag == "ja"      ? "Ja"
                       : tag == "zh_TW" ? "ZhTW"
                       : tag == "zh_CN" ? "ZhCN"
                                        : "En") +
           size;
}

// Boxes painted inside pictures that labels are drawn into.
inline const std::vector<PaintedBox>& paintedBoxes() {
    static const std::vector<PaintedBox> boxes = {
        // the number tag at the left of a recipe book row
        {"2_Recipe/labeldump.png", engine::Rect(10, 14, 124, 136)},
    };
    return boxes;
}

// Saves the picture of the running scene as "<what>_<tag>_<size>.png" and checks its texts.
inline void look(screens::ScreenHarness& harness, const Shape& shape, const std::string& what) {
    harness.runFrames(2);
    const std::string path =
        harness.folder() + "/" + what + "_" + shape.myTag + "_" + shape.mySize + ".png";
    if (harness.shot(path)) {
        shots::keep(path);
    } else {
        ADD_FAILURE() << path;
    }
    for (const std::string& fault :
         layoutFaults(screens::ScreenHarness::runningScene(), paintedBoxes())) {
        ADD_FAILURE() << what << " " << shape.myTag << " " << shape.mySize << ": " << fault;
    }
    if (std::string(shape.myTag) == "en") {
        for (const std::string& fault : englishFaults(screens::ScreenHarness::runningScene())) {
            ADD_FAILURE() << what << " en " << shape.mySize << ": " << fault;
        }
    }
}

}  // namespace gallery
