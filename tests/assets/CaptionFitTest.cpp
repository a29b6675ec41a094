// Words drawn into the generated pictures never go missing: a short caption too wide for one
// line wraps (or shrinks), and one that fits in no way fails the build naming its picture
// instead of leaving an empty picture behind.
#include <gtest/gtest.h>

#include "assets/GeneratorRun.h"

namespace {

// Share of the picture's pixels that are more than half opaque.
double inkShare(const generatorrun::Picture& picture) {
    long ink = 0;
    for (int y = 0; y < picture.myHeight; ++y) {
        for (int x = 0; x < picture.myWidth; ++x) {
            ink += picture.alpha(x, y) > 128 ? 1 : 0;
        }
    }
    return static_cast<double>(ink) / (picture.myWidth * picture.myHeight);
}

}  // namespace

// Four letters whose one line would need 4 x 42 pixels in a 96-pixel box, in each language
// (two short words in English, which wrap at the space).
TEST(CaptionFit, ShortCaptionTooWideForOneLineWrapsAndIsDrawn) {
    TempFolder folder;
    const generatorrun::Result run =
        generatorrun::run(folder, {"--art", generatorrun::fixtureArt("captions_wrap"), "--data",
                                   folder.file("no_catalogs"), "--out", folder.file("hd")});
    ASSERT_EQ(run.myStatus, 0) << run.myOutput;
    for (const char* name : {"Test/tight.png", "Test/tight_cht.png", "Test/tight_chs.png",
                             "Test/tight_en.png", "Test/tight_latin.png"}) {
        generatorrun::Picture picture;
        ASSERT_TRUE(generatorrun::load(folder.file("hd/") + name, picture)) << name;
        // Drawn at a size one can read: a single line at 12 pixels would ink under 3%.
        EXPECT_GT(inkShare(picture), 0.06) << name;
    }
}

TEST(CaptionFit, CaptionThatFitsNowhereFailsTheBuildNamingItsPicture) {
    TempFolder folder;
    const generatorrun::Result run =
        generatorrun::run(folder, {"--art", generatorrun::fixtureArt("captions_overflow"), "--data",
                                   folder.file("no_catalogs"), "--out", folder.file("hd")});
    EXPECT_NE(run.myStatus, 0);
    EXPECT_NE(run.myStatus, -1) << "the generator did not run";
    for (const char* name :
         {"Test/crammed.png:", "Test/crammed_cht.png:", "Test/crammed_chs.png:",
          "Test/crammed_en.png:", "Test/crammed_latin.png:", "Test/word_en.png:"}) {
        EXPECT_NE(run.myOutput.find(name), std::string::npos) << name << "\n" << run.myOutput;
    }
    // The same word wraps between characters in Japanese and Chinese and is drawn.
    for (const char* name : {"Test/word.png:", "Test/word_cht.png:", "Test/word_chs.png:"}) {
        EXPECT_EQ(run.myOutput.find(name), std::string::npos) << name << "\n" << run.myOutput;
    }
}
