// Checks the built asset folder hd/ against what the game loads: every image it names exists as
// a file or an atlas frame of a sensible size, the character maps have the glyph sizes the
// screens give, the sounds and fonts are real, and the atlases and stencils are well formed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetIndex.h"

namespace {

// One index serves all the tests here that look into hd/. It is built on the first call, so the
// atlases are parsed once however many parameterised tests run.
const AssetIndex& hd() {
    static const AssetIndex instance(PASTELIA_HD_DIR);
    return instance;
}

// The list is read from the source tree, not from the built folder, so the expected names do not
// depend on what the asset build produced.
std::string listPath() {
    return std::string(PASTELIA_SOURCE_DIR) + "/tests/assets/data/image_names.txt";
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so
// "5_Sweets/sweets_211.png" becomes "5_Sweets_sweets_211_png". Names must also be unique within a
// suite: two paths that differ only in punctuation would collide.
std::string paramName(const std::string& path) {
    std::string out;
    for (char ch : path) {
        out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return out;
}

// Decoded RGBA pixels of a file under hd/; null when it cannot be read.
struct Pixels {
    // Owned by this object. It stays null when loading or converting fails, so a test asserts on
    // it before it reads any pixel.
    SDL_Surface* mySurface = nullptr;
    explicit Pixels(const std::string& path) {
        SDL_Surface* loaded = IMG_Load((hd().hdDir() + "/" + path).c_str());
        if (loaded != nullptr) {
            // RGBA32 means the bytes lie in the order R, G, B, A on either byte order, which is
            // what lets alphaAt take the fourth byte.
            mySurface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface ignores null, so a failed load needs no special case.
    ~Pixels() { SDL_FreeSurface(mySurface); }
    // A copy would hold the same surface and free it a second time.
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    // Needs a loaded surface and a position inside it; neither is checked here. Rows are stepped
    // by the pitch because SDL may pad them beyond 4 bytes a pixel.
    int alphaAt(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(mySurface->pixels) + y * mySurface->pitch;
        return row[x * 4 + 3];
    }
};

class ImageName : public ::testing::TestWithParam<std::string> {};

// Guards the expansion itself. A pattern that expanded wrongly would otherwise only change which
// names the parameterised tests ask for.
TEST(ImageNameList, CoversTheNumberedSeriesAndLanguages) {
    const std::vector<std::string> names = AssetIndex::expandedImageNames(listPath());
    const std::set<std::string> all(names.begin(), names.end());
    // Spot checks that the committed list expands as the game builds its names.
    for (const char* expected :
         {"5_Sweets/sweets_211.png", "11_Tutorial/tx_tu_20_chs.png", "tx_foodstuff_mat_72_cht.png",
          "mat_01.png", "2_Recipe/btn_method3_4s_cht.png", "6_Store/item_no15.png",
          "10_Opening/tx_op_01_en.png", "tx_foodstuff_mat_41_en.png", "btn_flour_off_en.png",
          "btn_flour_off.png"}) {
        EXPECT_EQ(all.count(expected), 1u) << expected;
    }
}

// A loose file is tried first and the atlases only after it, so a name present in both is judged
// by its file. The limits catch empty or runaway pictures, not exact sizes.
TEST_P(ImageName, ExistsAsAFileOrAFrameOfASensibleSize) {
    const std::string& name = GetParam();
    ImageSize size;
    AtlasFrame frame;
    // Two pictures are single pixels on purpose: the game scales them by the visible size
    // (or twice it) to cover the screen.
    const bool screenFill = name == "10_Opening/black.png" || name == "Ads/none.png";
    if (hd().fileSize(name, size)) {
        if (screenFill) {
            EXPECT_EQ(size.myWidth, 1);
            EXPECT_EQ(size.myHeight, 1);
            return;
        }
        EXPECT_GE(size.myWidth, 4);
        EXPECT_GE(size.myHeight, 4);
        EXPECT_LE(size.myWidth, 2048);
        EXPECT_LE(size.myHeight, 2048);
        return;
    }
    // This assertion must stop the test: without a frame the sizes below would be the zeros of a
    // default AtlasFrame.
    ASSERT_TRUE(hd().frame(name, frame)) << name << " is neither a file nor an atlas frame";
    EXPECT_GE(frame.myW, 8);
    EXPECT_GE(frame.myH, 8);
    EXPECT_LE(frame.myW, 1024);
    EXPECT_LE(frame.myH, 1024);
}

// Each name becomes a test of its own, so one run reports all the missing pictures. The expansion
// drops duplicates, which GoogleTest would reject as repeated test names.
INSTANTIATE_TEST_SUITE_P(Assets, ImageName,
                         ::testing::ValuesIn(AssetIndex::expandedImageNames(listPath())),
                         [](const auto& p) { return paramName(p.param); });

// The screens place images by their sizes, so the language variants of an image must share
// one size or a layout would shift with the language.
std::vector<std::string> localizedNames() {
    // Finds the localised images by their English variant, because both %s and %e patterns produce
    // one. "10_Opening/tx_op_01_en.png" yields the base "10_Opening/tx_op_01", once for each
    // image.
    std::vector<std::string> out;
    for (const std::string& name : AssetIndex::expandedImageNames(listPath())) {
        const size_t at = name.rfind("_en.png");
        // The suffix is 7 characters long and must end the name; a match further inside does not
        // count.
        if (at != std::string::npos && at + 7 == name.size()) {
            out.push_back(name.substr(0, at));
        }
    }
    return out;
}

class LanguageVariants : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageVariants, ShareOneSize) {
    const std::string& base = GetParam();
    ImageSize sizes[4];
    const char* suffixes[] = {".png", "_cht.png", "_chs.png", "_en.png"};
    // The plain Japanese picture has to come first, since a missing Chinese variant borrows its
    // size from sizes[0].
    for (int k = 0; k < 4; ++k) {
        const std::string name = base + suffixes[k];
        AtlasFrame frame;
        // An image whose words the Japanese and Chinese games share has no Chinese variant.
        if (k != 0 && k != 3 && !hd().frame(name, frame) && !hd().fileSize(name, sizes[k])) {
            // Copying the Japanese size makes the comparisons below hold for a variant that does
            // not exist. Only indexes 1 and 2 can get here; a missing Japanese or English picture
            // fails the assertion further down.
            sizes[k] = sizes[0];
            continue;
        }
        // An atlas frame takes precedence over a loose file here, and its size is that of the
        // frame, not of the whole sheet.
        if (hd().frame(name, frame)) {
            sizes[k] = ImageSize{frame.myW, frame.myH};
        } else {
            ASSERT_TRUE(hd().fileSize(name, sizes[k])) << name;
        }
    }
    EXPECT_EQ(sizes[1].myWidth, sizes[0].myWidth) << base;
    EXPECT_EQ(sizes[1].myHeight, sizes[0].myHeight) << base;
    EXPECT_EQ(sizes[2].myWidth, sizes[0].myWidth) << base;
    EXPECT_EQ(sizes[2].myHeight, sizes[0].myHeight) << base;
    EXPECT_EQ(sizes[3].myWidth, sizes[0].myWidth) << base;
    EXPECT_EQ(sizes[3].myHeight, sizes[0].myHeight) << base;
}

INSTANTIATE_TEST_SUITE_P(Assets, LanguageVariants, ::testing::ValuesIn(localizedNames()),
                         [](const auto& p) { return paramName(p.param); });

// Describes a strip of equally sized glyph cells in a single row. The sheet has no gaps, so its
// width must be exactly the cell width times the number of glyphs.
struct CharacterMap {
    const char* myPath;
    int myGlyphW;
    int myGlyphH;
    int myGlyphs;  // 11 for sheets that start at "/" (12 with a minus after "9"), 10 from "0"
};

class CharacterMapSheet : public ::testing::TestWithParam<CharacterMap> {};

// Checks the strip's outer size first, then counts the ink in each cell. For 16 x 22 cells and 12
// glyphs the sheet must be 192 x 22, and glyph 3 covers columns 48 to 63.
TEST_P(CharacterMapSheet, HoldsOneVisibleGlyphPerCell) {
    const CharacterMap& map = GetParam();
    ImageSize size;
    ASSERT_TRUE(hd().fileSize(map.myPath, size)) << map.myPath;
    EXPECT_EQ(size.myWidth, map.myGlyphW * map.myGlyphs);
    EXPECT_EQ(size.myHeight, map.myGlyphH);
    Pixels pixels(map.myPath);
    ASSERT_NE(pixels.mySurface, nullptr);
    // The width is tested again in the loop condition because EXPECT_EQ lets the test go on after
    // a mismatch, and the cells would then not match the columns of the picture.
    for (int g = 0; g < map.myGlyphs && size.myWidth == map.myGlyphW * map.myGlyphs; ++g) {
        int inked = 0;
        for (int y = 0; y < map.myGlyphH; ++y) {
            for (int x = g * map.myGlyphW; x < (g + 1) * map.myGlyphW; ++x) {
                // Only pixels more than half opaque count as ink, so a faint shadow or soft edge
                // cannot pass for a glyph.
                inked += pixels.alphaAt(x, y) > 128 ? 1 : 0;
            }
        }
        // At least five such pixels are required, which a few stray dots do not reach.
        EXPECT_GT(inked, 4) << map.myPath << " glyph " << g << " is blank";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Assets, CharacterMapSheet,
    ::testing::Values(CharacterMap{"1_Main/number_possessionamount.png", 16, 22, 12},
                      CharacterMap{"2_Recipe/num_display_number.png", 20, 26, 10},
                      CharacterMap{"3_Farm/num_add_marerial.png", 22, 30, 11},
                      CharacterMap{"7_foodstuff_list/number_possession.png", 22, 31, 10},
                      CharacterMap{"6_Store/number_praicetag.png", 18, 25, 10},
                      CharacterMap{"6_Store/number_praicetag_discount.png", 18, 25, 10},
                      CharacterMap{"8_Myoffice/num_possession_amount.png", 26, 34, 12},
                      CharacterMap{"8_Myoffice/num_debt_balance.png", 26, 34, 12},
                      CharacterMap{"8_Myoffice/num_made_sweets_file.png", 20, 26, 10}),
    [](const auto& p) { return paramName(p.param.myPath); });

// The limits are in seconds and wide on purpose of kind: short effects stay within a few seconds,
// while the four long pieces at the end of the table need at least 5 or 8.
struct Sound {
    const char* myPath;
    double myMinSeconds;
    double myMaxSeconds;
};

class SoundFile : public ::testing::TestWithParam<Sound> {};

// The paths end in .mp3, but the content must be RIFF/WAVE data; the test goes by the bytes and
// not by the extension.
TEST_P(SoundFile, IsPcmWaveDataOfAFittingLength) {
    const Sound& sound = GetParam();
    const std::string data = readFile(hd().hdDir() + "/" + sound.myPath);
    // 44 bytes is the plain header with a single format chunk followed directly by the data chunk.
    // The fixed offsets below rely on that layout.
    ASSERT_GE(data.size(), 44u) << sound.myPath;
    EXPECT_EQ(data.substr(0, 4), "RIFF");
    EXPECT_EQ(data.substr(8, 8), "WAVEfmt ");
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint32_t dataBytes = 0;
    // Sample rate at 24, bytes per sample frame at 32, data length at 40. The file stores them
    // little-endian and memcpy keeps the byte order, so these reads expect a little-endian
    // machine.
    std::memcpy(&rate, data.data() + 24, 4);
    std::memcpy(&blockAlign, data.data() + 32, 2);
    std::memcpy(&dataBytes, data.data() + 40, 4);
    // Both values are divisors below, so zero has to end the test here.
    ASSERT_GT(rate, 0u);
    ASSERT_GT(blockAlign, 0u);
    // The data must fill the rest of the file exactly: a truncated file fails, and so does one
    // with further chunks behind the samples.
    EXPECT_EQ(data.size(), 44u + dataBytes);
    // At 44100 frames a second and 2 bytes a frame, 88200 data bytes last 1 second. The cast comes
    // first so that fractions of a second survive the division.
    const double seconds = static_cast<double>(dataBytes) / blockAlign / rate;
    EXPECT_GE(seconds, sound.myMinSeconds) << sound.myPath;
    EXPECT_LE(seconds, sound.myMaxSeconds) << sound.myPath;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, SoundFile,
    ::testing::Values(Sound{"sounds/S081-1308.mp3", 0.03, 1.0},
                      Sound{"sounds/S121-1108.mp3", 0.05, 1.0},
                      Sound{"sounds/S321-0813.mp3", 0.05, 1.0},
                      Sound{"sounds/S391-050.mp3", 0.2, 3.0}, Sound{"sounds/S211-98.mp3", 0.3, 3.0},
                      Sound{"sounds/S082-26.mp3", 0.2, 3.0}, Sound{"sounds/S311-14.mp3", 0.2, 3.0},
                      Sound{"sounds/S321-0415.mp3", 0.1, 2.0},
                      Sound{"sounds/S391-093.mp3", 0.2, 2.0}, Sound{"sounds/coin06.mp3", 0.1, 2.0},
                      Sound{"sounds/450-05.mp3", 8.0, 90.0}, Sound{"sounds/SC-7405.mp3", 8.0, 90.0},
                      Sound{"sounds/102-09.mp3", 8.0, 90.0}, Sound{"sounds/353-44.mp3", 5.0, 90.0}),
    [](const auto& p) { return paramName(p.param.myPath); });

struct Font {
    const char* myPath;
    bool myCollection;  // the game opens a face by index: faces 0, 2 and 3 must exist
};

class FontFile : public ::testing::TestWithParam<Font> {};

// Tells a font by its leading tag, whatever the file extension says: one of the collections in the
// table is named .otf.
TEST_P(FontFile, IsAFontWithTheFacesTheGameOpens) {
    const Font& font = GetParam();
    const std::string data = readFile(hd().hdDir() + "/" + font.myPath);
    ASSERT_GE(data.size(), 12u) << font.myPath;
    if (font.myCollection) {
        // A collection starts with this tag and a 4-byte version; the number of faces follows at
        // offset 8, big-endian.
        ASSERT_EQ(data.substr(0, 4), "ttcf");
        const uint32_t faces = (static_cast<uint32_t>(static_cast<unsigned char>(data[8])) << 24) |
                               (static_cast<uint32_t>(static_cast<unsigned char>(data[9])) << 16) |
                               (static_cast<uint32_t>(static_cast<unsigned char>(data[10])) << 8) |
                               static_cast<uint32_t>(static_cast<unsigned char>(data[11]));
        // The highest face index in use is 3, so the collection must hold at least four faces.
        EXPECT_GE(faces, 4u);
    } else {
        const std::string tag = data.substr(0, 4);
        // The length 4 is given explicitly because the tag begins with a zero byte; built from the
        // bare literal the string would be empty.
        EXPECT_TRUE(tag == std::string("\0\1\0\0", 4) || tag == "OTTO" || tag == "true") << tag;
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, FontFile,
                         ::testing::Values(Font{"fonts/japanese.ttc", true},
                                           Font{"fonts/chinese.ttc", true},
                                           Font{"fonts/simChinese.otf", true},
                                           Font{"fonts/Marker Felt.ttf", false}),
                         [](const auto& p) { return paramName(p.param.myPath); });

class Atlas : public ::testing::TestWithParam<std::string> {};

// Frames are drawn by cutting rectangles out of the sheet, so one that sticks out or covers a
// neighbour would show the wrong pixels.
TEST_P(Atlas, FramesLieInsideTheSheetWithoutOverlapping) {
    ImageSize sheet;
    ASSERT_TRUE(hd().sheetSize(GetParam(), sheet)) << GetParam();
    // Sheets load as single textures; 2048 is the size every renderer accepts.
    EXPECT_LE(sheet.myWidth, 2048);
    EXPECT_LE(sheet.myHeight, 2048);
    const auto frames = hd().framesOf(GetParam());
    ASSERT_FALSE(frames.empty());
    for (const auto& [name, f] : frames) {
        // A frame whose position is missing from the atlas file carries -1 and fails here.
        EXPECT_GE(f.myX, 0) << name;
        EXPECT_GE(f.myY, 0) << name;
        EXPECT_LE(f.myX + f.myW, sheet.myWidth) << name;
        EXPECT_LE(f.myY + f.myH, sheet.myHeight) << name;
    }
    // Starting j at i + 1 visits each pair once and never compares a frame with itself.
    for (size_t i = 0; i < frames.size(); ++i) {
        for (size_t j = i + 1; j < frames.size(); ++j) {
            const AtlasFrame& a = frames[i].second;
            const AtlasFrame& b = frames[j].second;
            // Two rectangles are apart when one ends before the other begins on either axis.
            // Touching edges are fine: a frame at x 0 with width 10 and one at x 10 pass, since 0
            // + 10 <= 10.
            const bool apart = a.myX + a.myW <= b.myX || b.myX + b.myW <= a.myX ||
                               a.myY + a.myH <= b.myY || b.myY + b.myH <= a.myY;
            EXPECT_TRUE(apart) << frames[i].first << " overlaps " << frames[j].first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, Atlas, ::testing::ValuesIn(AssetIndex::loadedAtlases()),
                         [](const auto& p) { return paramName(p.param); });

// Sizes the screens' layouts depend on.
TEST(AssetLayout, CompactVariantsAreSmallerThanTheirFullSizes) {
    const std::pair<const char*, const char*> pairs[] = {
        {"7_foodstuff_list/frame_list_4s.png", "7_foodstuff_list/frame_list.png"},
        {"1_Main/obj_possession_amount_4s.png", "1_Main/obj_possession_amount.png"},
        {"2_Recipe/btn_method1_4s.png", "2_Recipe/btn_method1.png"},
        {"8_Myoffice/mask2.png", "8_Myoffice/mask.png"}};
    for (const auto& [compact, full] : pairs) {
        ImageSize a;
        ImageSize b;
        ASSERT_TRUE(hd().fileSize(compact, a)) << compact;
        ASSERT_TRUE(hd().fileSize(full, b)) << full;
        // Only the height has to shrink; the width of a compact variant is left open.
        EXPECT_LT(a.myHeight, b.myHeight) << compact;
    }
}

// The measure is a screen of 640 x 1136; larger pictures pass, since only the lower bounds matter.
TEST(AssetLayout, FullScreenPicturesCoverTheTallestPhone) {
    for (const char* path :
         {"1_Main/bg_show_window.png", "2_Recipe/bg_recipe.png", "6_Store/bg_town.png",
          "6_Store/bg_store.png", "8_Myoffice/bg_myoffice.png", "10_Opening/bg_op_02.jpg",
          "splash.png"}) {
        ImageSize size;
        ASSERT_TRUE(hd().fileSize(path, size)) << path;
        EXPECT_GE(size.myWidth, 640) << path;
        EXPECT_GE(size.myHeight, 1136) << path;
    }
}

// The widest view the game supports: a 16:9 tablet held sideways shows 960 * 16 / 9 points.
constexpr int WIDEST_VIEW = 1707;

// 960 * 16 / 9 is 1706.67, rounded up to 1707, so a picture 1706 wide would leave part of a column
// bare and fails. Only widths are checked here.
TEST(AssetLayout, BackgroundsAndBandsCoverTheWidestView) {
    for (const char* path :
         {"1_Main/bg_show_window.png", "1_Main/obj_roof.png", "1_Main/obj_footer.png",
          "2_Recipe/bg_recipe.png", "3_Farm/blackblack.png", "6_Store/bg_town.png",
          "6_Store/bg_store.png", "6_Store/books_header_01.png", "6_Store/cookware_header.png",
          "6_Store/foods_header.png", "8_Myoffice/bg_myoffice.png", "10_Opening/bg_op_02.jpg",
          "splash.png", "3_Farm/bg_farm.png"}) {
        ImageSize size;
        ASSERT_TRUE(hd().fileSize(path, size)) << path;
        EXPECT_GE(size.myWidth, WIDEST_VIEW) << path;
    }
}

TEST(AssetLayout, FarmPictureHoldsItsObjectsAndCanBeDragged) {
    ImageSize farm;
    ASSERT_TRUE(hd().fileSize("3_Farm/bg_farm.png", farm));
    // The farm screen keeps the picture between y 220 and (visible height - picture height):
    // it must reach the top of a 1136-high screen and extend past the 640-wide view to drag.
    EXPECT_GE(farm.myHeight, 1136 - 220);
    // More than 1280 leaves over a full view's width to drag through. The truck's limit below is
    // the stricter one, at 1460.
    EXPECT_GT(farm.myWidth, 2 * 640);
    // The right-most truck sits at x 1400 and the cows at y 670 in the picture.
    EXPECT_GE(farm.myWidth, 1400 + 60);
    // The cows need 730, which the 916 demanded above already includes; it is kept as a separate
    // reason should the other limit change.
    EXPECT_GE(farm.myHeight, 670 + 60);
}

TEST(AssetLayout, MadeSweetsMasksShowPagesOnlyThroughTheFrame) {
    // Stencils of an inverted clipping node: transparent where the frame's window is, opaque
    // outside it, so neighbouring pages stay hidden.
    for (const char* path : {"8_Myoffice/mask.png", "8_Myoffice/mask2.png"}) {
        Pixels mask(path);
        ASSERT_NE(mask.mySurface, nullptr) << path;
        const int w = mask.mySurface->w;
        const int h = mask.mySurface->h;
        // Row 0 is the top row, so this point lies 100 pixels above the centre, inside the window.
        EXPECT_EQ(mask.alphaAt(w / 2, h / 2 - 100), 0) << path;
        EXPECT_EQ(mask.alphaAt(2, 2), 255) << path;
        // The corner points sit two pixels in from the edges, at both ends of a diagonal.
        EXPECT_EQ(mask.alphaAt(w - 3, h - 3), 255) << path;
        // Same row as the window point but 360 to the right, beyond the window's side. The mask
        // must be wider than 720 for this column to exist.
        EXPECT_EQ(mask.alphaAt(w / 2 + 360, h / 2 - 100), 255) << path;
    }
}

// Compares whole files byte by byte: a picture copied under a second id fails on the later id, and
// the message names it.
TEST(AssetPictures, EverySweetHasItsOwnPicture) {
    std::set<std::string> seen;
    for (int id = 1; id <= 211; ++id) {
        char name[64];
        std::snprintf(name, sizeof name, "5_Sweets/sweets_%03d.png", id);
        const std::string data = readFile(hd().hdDir() + "/" + name);
        ASSERT_FALSE(data.empty()) << name;
        EXPECT_TRUE(seen.insert(data).second) << name << " repeats an earlier sweet";
    }
}

// The game's vertical display offset of a sweet (design pixels at full size): screens raise a
// sweet's picture by it to centre the sweet, so a picture must stand on its bottom edge and be
// about 400 - 2 x offset high.
int displayOffset(int id) {
    // A run covers the ids after the previous entry's myLast up to its own, so the entries must
    // stay in ascending order.
    struct Run {
        int myLast;
        int myOffset;
    };
    static const Run runs[] = {
        {4, 80},    {6, 100},   {9, 80},    {10, 100},  {14, 60},   {15, 80},   {18, 60},
        {19, 20},   {20, 80},   {21, 60},   {26, 80},   {28, 60},   {30, 40},   {40, 80},
        {41, 60},   {47, 80},   {48, 120},  {49, 100},  {53, 140},  {60, 40},   {61, 80},
        {62, 60},   {63, 90},   {64, 60},   {68, 120},  {70, 140},  {72, 130},  {73, 100},
        {86, 140},  {89, -20},  {97, 80},   {111, 120}, {113, 80},  {114, 120}, {115, 100},
        {116, 80},  {118, 120}, {119, 80},  {120, 70},  {121, 100}, {122, 80},  {124, 120},
        {129, 100}, {130, 80},  {132, 100}, {133, 90},  {134, 100}, {135, 120}, {136, 100},
        {137, 120}, {138, 80},  {139, 20},  {140, 100}, {141, 60},  {144, 100}, {145, 60},
        {146, 40},  {149, 80},  {150, 120}, {153, 60},  {164, 100}, {165, 120}, {171, 140},
        {177, 80},  {185, 20},  {188, 0},   {190, 10},  {191, 30},  {192, 0},   {201, 40},
        {203, 20},  {211, 0}};
    for (const Run& r : runs) {
        // The first run that reaches the id decides: id 5 passes over {4, 80} and takes 100 from
        // {6, 100}, and ids 87 to 89 get -20.
        if (id <= r.myLast) {
            return r.myOffset;
        }
    }
    // Reached only for ids above 211, the last one in the table.
    return 80;
}

// Finds the first and last row with visible pixels, then checks that the sweet rests near the
// bottom edge and is no taller than its display offset leaves room for.
TEST(AssetPictures, SweetsStandOnTheBottomEdgeAsTallAsTheirOffsetAllows) {
    for (int id = 1; id <= 211; ++id) {
        char name[64];
        std::snprintf(name, sizeof name, "5_Sweets/sweets_%03d.png", id);
        Pixels picture(name);
        ASSERT_NE(picture.mySurface, nullptr) << name;
        const int w = picture.mySurface->w;
        const int h = picture.mySurface->h;
        // Start values that any visible pixel improves on; a picture without one keeps bottom at
        // -1 and is reported as empty.
        int top = h;
        int bottom = -1;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // A quarter of full opacity is the threshold, so soft shadows and smoothed edges
                // do not stretch the measured height.
                if (picture.alphaAt(x, y) > 64) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GE(bottom, 0) << name << " is empty";
        EXPECT_GE(bottom, h - 30) << name << " does not stand on the bottom edge";
        // For a picture 400 high, offset 80 allows 400 - 160 = 240 and the tolerance makes it 270.
        // Offset 140 would leave 120, so the floor of 150 applies and 180 is the limit. A negative
        // offset allows more than the picture's height.
        const int allowed = std::max(150, h - 2 * displayOffset(id));
        EXPECT_LE(h - top, allowed + 30) << name << " is taller than its display offset allows";
    }
}

class LocalizedPage : public ::testing::TestWithParam<std::string> {};

// Compares the encoded files, so a Chinese page that merely copies the Japanese one is caught.
// These pages must be loose files, since atlas frames are not consulted.
TEST_P(LocalizedPage, EachLanguageHasItsOwnText) {
    const std::string& base = GetParam();
    const std::string ja = readFile(hd().hdDir() + "/" + base + ".png");
    const std::string cht = readFile(hd().hdDir() + "/" + base + "_cht.png");
    const std::string chs = readFile(hd().hdDir() + "/" + base + "_chs.png");
    // Checked before comparing, because two missing files would both read as empty and look like a
    // repeated page instead.
    ASSERT_FALSE(ja.empty());
    ASSERT_FALSE(cht.empty());
    ASSERT_FALSE(chs.empty());
    EXPECT_NE(ja, cht);
    EXPECT_NE(ja, chs);
    EXPECT_NE(cht, chs);
}

// Base names without language suffix or extension: ten fixed pages plus the twenty tutorial pages,
// tx_tu_01 to tx_tu_20.
std::vector<std::string> localizedPages() {
    std::vector<std::string> pages = {"10_Opening/tx_op_01",      "10_Opening/tx_op_02",
                                      "9_Help/tx_help_sweets",    "9_Help/tx_help_recipe",
                                      "9_Help/tx_help_foodstuff", "9_Help/tx_help_town",
                                      "9_Help/tx_help_myoffice",  "8_Myoffice/comp_txt",
                                      "1_Main/frame_dialog",      "2_Recipe/btn_cook"};
    for (int page = 1; page <= 20; ++page) {
        char name[64];
        std::snprintf(name, sizeof name, "11_Tutorial/tx_tu_%02d", page);
        pages.emplace_back(name);
    }
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Assets, LocalizedPage, ::testing::ValuesIn(localizedPages()),
                         [](const auto& p) { return paramName(p.param); });

}  // namespace

// The second set beside hd/: every image again at exactly twice its size, under the same name,
// so the game may take any image from either set without a layout noticing.
TEST(LargeImageSet, HoldsEveryImageAtTwiceItsSize) {
    namespace fs = std::filesystem;
    // parent_path drops the last component, so the configured folder must come without a trailing
    // slash; with one, hd2x would be looked for inside hd/.
    const fs::path large = fs::path(PASTELIA_HD_DIR).parent_path() / "hd2x";
    const AssetIndex hd2x(large.string());
    int images = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PASTELIA_HD_DIR)) {
        const std::string extension = entry.path().extension().string();
        // Other files, such as sounds, fonts and atlas descriptions, have no pixel size to compare
        // and are passed over.
        if (!entry.is_regular_file() || (extension != ".png" && extension != ".jpg")) {
            continue;
        }
        // The path relative to hd/ is the shared key: the same string is looked up in both sets.
        const std::string path = fs::relative(entry.path(), PASTELIA_HD_DIR).string();
        ImageSize first;
        ImageSize second;
        ASSERT_TRUE(hd().fileSize(path, first)) << path;
        ASSERT_TRUE(hd2x.fileSize(path, second)) << path << " is missing from hd2x/";
        EXPECT_EQ(second.myWidth, 2 * first.myWidth) << path;
        EXPECT_EQ(second.myHeight, 2 * first.myHeight) << path;
        ++images;
    }
    // Without this count an empty or nearly empty hd/ would pass, as the loop would have little or
    // nothing to check.
    EXPECT_GT(images, 500);
}
