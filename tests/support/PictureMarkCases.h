#pragma once
// Table-driven check of the director's picture-changed mark: each case's change must raise
// it, and the same change made again (the value is already there) must not.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Director.h"

namespace testsupport {

struct PictureMarkCase {
    const char* what;
    std::function<void()> change;
};

inline void expectMarkOnlyOnChange(const std::vector<PictureMarkCase>& cases) {
    engine::Director& director = engine::Director::getInstance();
    for (const PictureMarkCase& c : cases) {
        director.clearPictureChanged();
        c.change();
        EXPECT_TRUE(director.isPictureChanged()) << c.what << " changed";
        director.clearPictureChanged();
        c.change();
        EXPECT_FALSE(director.isPictureChanged()) << c.what << " set again to what it is";
    }
}

}  // namespace testsupport
