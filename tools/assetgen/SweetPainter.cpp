/*
 * Turns a catalog entry for a sweet into a picture. paint() checks the entry's kind and hands its
 * number to paintLayers(), which gathers colours, a fruit motif and a size into a SweetLook, while
 * shapeFor() picks the shape by running word tables over the name and falls back on the cooking
 * method and ID. SweetShapes then draws the body, and the finished drawing is measured to place
 * the garnish. The tables are scanned from the top, so the order of their rows is part of the
 * logic. Nothing is random: the same ID and catalog data lead to the same choices.
 */
#include "SweetPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Flavor.h"
#include "SweetParts.h"
#include "SweetShapes.h"

namespace {

// A word to look for anywhere in the name, and the shape it leads to. Words are compared byte by
// byte as substrings, so the catalog's names and this source must share one encoding.
struct NameRule {
    const char* myWord;
    SweetShape myShape;
};

// Checked in order, first match wins: specific names before the general words they contain.
const std::vector<NameRule>& nameRules() {
    // パイナップル stands above パイ, which it nearly spells out, and ミルクレープ above クレープ, or a layered
    // crepe cake would be drawn as a folded crepe. 黒糖わらび餅 precedes わらび餅, which precedes 餅, for the
    // same reason. A new row belongs above every shorter word found inside its own.
    static const std::vector<NameRule> table = {
        {"クッキー&クリーム", SweetShape::IceCream},
        {"バタークッキー", SweetShape::ButterCookie},
        {"シナモンクッキー", SweetShape::PinwheelCookie},
        {"アーモンドクッキー", SweetShape::AlmondCookie},
        {"ジャムクッキー", SweetShape::JamCookie},
        {"きな粉クッキー", SweetShape::SnowballCookie},
        {"ココアクッキー", SweetShape::CheckerCookie},
        {"ジンジャークッキー", SweetShape::Gingerbread},
        {"ウエディングケーキ", SweetShape::WeddingCake},
        {"シフォンケーキ", SweetShape::ChiffonCake},
        {"チーズケーキ", SweetShape::CheeseCake},
        {"パウンドケーキ", SweetShape::LoafCake},
        {"バナナケーキ", SweetShape::LoafCake},
        {"マーブルケーキ", SweetShape::LoafCake},
        {"レモンケーキ", SweetShape::LemonCake},
        {"オペラ", SweetShape::OperaSlice},
        {"ガレット・デ・ロワ", SweetShape::GaletteRois},
        {"ソフトクリーム", SweetShape::SoftServe},
        {"ジェラート", SweetShape::Gelato},
        {"なめらかプリン", SweetShape::PuddingJar},
        {"アイスキャンディー", SweetShape::IceCandy},
        {"ティラミス", SweetShape::Tiramisu},
        {"フィナンシェ", SweetShape::Financier},
        {"ガトーショコラ", SweetShape::GateauChocolat},
        {"カステラ", SweetShape::Castella},
        {"シュークリーム", SweetShape::CreamPuff},
        {"エクレア", SweetShape::Eclair},
        {"ミルフィーユ", SweetShape::Millefeuille},
        {"フロランタン", SweetShape::Florentine},
        {"メレンゲ", SweetShape::Meringue},
        {"ラングドシャ", SweetShape::LangueDeChat},
        {"あんバターサンド", SweetShape::AnButterSand},
        {"エッグタルト", SweetShape::EggTart},
        {"スイートポテト", SweetShape::SweetPotato},
        {"ザッハトルテ", SweetShape::Sachertorte},
        {"フレジエ", SweetShape::Fraisier},
        {"ミルクレープ", SweetShape::MilleCrepe},
        {"フォレノワール", SweetShape::ForetNoire},
        {"あんみつ", SweetShape::Anmitsu},
        {"そば粉のガレット", SweetShape::BuckwheatGalette},
        {"バウムクーヘン", SweetShape::Baumkuchen},
        {"スフレ", SweetShape::Souffle},
        {"パンナコッタ", SweetShape::PannaCotta},
        {"ブランマンジェ", SweetShape::Blancmange},
        {"黒糖わらび餅", SweetShape::BrownWarabi},
        {"わらび餅", SweetShape::Warabi},
        {"おはぎ", SweetShape::Ohagi},
        {"ずんだ餅", SweetShape::ZundaMochi},
        {"みたらし", SweetShape::Mitarashi},
        {"栗まんじゅう", SweetShape::KuriManju},
        {"クレープ", SweetShape::Crepe},
        {"どら焼き", SweetShape::Dorayaki},
        {"モンブラン", SweetShape::MontBlanc},
        {"焼きりんご", SweetShape::BakedApple},
        {"うさぎりんご", SweetShape::RabbitApple},
        {"大福", SweetShape::Daifuku},
        {"シャーベット", SweetShape::Sherbet},
        {"ソルベ", SweetShape::Sorbet},
        {"フルーツサンド", SweetShape::Sandwich},
        {"パイナップル", SweetShape::FruitBowl},
        {"ロール", SweetShape::Roll},
        {"タルト", SweetShape::Tart},
        {"パイ", SweetShape::Pie},
        {"ガレット", SweetShape::Tart},
        {"クランブル", SweetShape::Tart},
        {"クッキー", SweetShape::Cookie},
        {"マカロン", SweetShape::Macaron},
        {"マドレーヌ", SweetShape::Madeleine},
        {"パンケーキ", SweetShape::Pancake},
        {"ホットケーキ", SweetShape::Pancake},
        {"パフェ", SweetShape::Parfait},
        {"アラモード", SweetShape::Parfait},
        {"プリン", SweetShape::Pudding},
        {"ゼリー", SweetShape::Jelly},
        {"ムース", SweetShape::Jelly},
        {"ババロア", SweetShape::Jelly},
        {"杏仁豆腐", SweetShape::AnninTofu},
        {"ようかん", SweetShape::Yokan},
        {"アイス", SweetShape::IceCream},
        {"ジェラート", SweetShape::IceCream},
        {"ソフトクリーム", SweetShape::IceCream},
        {"フローズン", SweetShape::IceCream},
        {"ケーキ", SweetShape::Cake},
        {"オペラ", SweetShape::Cake},
        {"トルテ", SweetShape::Cake},
        {"サンド", SweetShape::Sandwich},
        {"餅", SweetShape::Mochi},
        {"団子", SweetShape::Mochi},
        {"おはぎ", SweetShape::Mochi},
        {"まんじゅう", SweetShape::Mochi},
    };
    return table;
}

// Fruit served as it is: the dish its name describes.
const std::vector<NameRule>& asIsRules() {
    // shapeFor() reads this table for method 2 alone and goes on to nameRules() when no row fits.
    // Broad words such as チーズ or トマト can therefore mean a fruit dish here without changing baked
    // sweets that share the word.
    static const std::vector<NameRule> table = {
        {"パフェ", SweetShape::Parfait},           {"大福", SweetShape::Daifuku},
        {"フルーツサンド", SweetShape::Sandwich},  {"うさぎりんご", SweetShape::RabbitApple},
        {"ポンチ", SweetShape::FruitPunch},        {"練乳", SweetShape::BerriesMilk},
        {"ヨーグルト", SweetShape::YogurtCup},     {"盛りあわせ", SweetShape::FruitPlatter},
        {"チョコバナナ", SweetShape::ChocoBanana}, {"グラノーラ", SweetShape::GranolaBowl},
        {"はちみつレモン", SweetShape::HoneyJar},  {"キウイ", SweetShape::KiwiHalf},
        {"トマト", SweetShape::TomatoBowl},        {"マンゴー", SweetShape::MangoHedgehog},
        {"チーズ", SweetShape::GrapesCheese},      {"パイナップル", SweetShape::PineappleBoat},
    };
    return table;
}

// Kept apart from the shape tables because motif and shape are chosen independently: いちご大福 gives
// Strawberry here and Daifuku in nameRules().
struct FruitWord {
    const char* myWord;
    Fruit myFruit;
};

// The fruit a name calls for, first match wins (blueberry before berry, mint before chocolate).
Fruit fruitFor(const std::string& name) {
    // Some rows catch names that do not spell out the flavour: ザッハ leads to chocolate and ノワール to
    // cherries.
    static const FruitWord table[] = {
        {"ブルーベリー", Fruit::Blueberry},
        {"ベリー", Fruit::Berry},
        {"いちご", Fruit::Strawberry},
        {"さくらんぼ", Fruit::Cherry},
        {"チェリー", Fruit::Cherry},
        {"バナナ", Fruit::Banana},
        {"オレンジ", Fruit::Orange},
        {"レモン", Fruit::Lemon},
        {"ゆず", Fruit::Yuzu},
        {"ザッハ", Fruit::Choco},
        {"ノワール", Fruit::Cherry},
        {"キウイ", Fruit::Kiwi},
        {"ぶどう", Fruit::Grape},
        {"もも", Fruit::Peach},
        {"マンゴー", Fruit::Mango},
        {"栗", Fruit::Chestnut},
        {"マロン", Fruit::Chestnut},
        {"りんご", Fruit::Apple},
        {"アップル", Fruit::Apple},
        {"パイナップル", Fruit::Pineapple},
        {"トロピカル", Fruit::Pineapple},
        {"メロン", Fruit::Melon},
        {"抹茶", Fruit::Matcha},
        {"ミント", Fruit::Mint},
        {"チョコ", Fruit::Choco},
        {"ココア", Fruit::Choco},
        {"トマト", Fruit::Tomato},
        {"にんじん", Fruit::Carrot},
        {"キャロット", Fruit::Carrot},
        {"ごま", Fruit::Sesame},
        {"ずんだ", Fruit::Edamame},
        {"ピーナッツ", Fruit::Peanut},
        {"メープル", Fruit::Maple},
        {"ハニー", Fruit::Honey},
        {"はちみつ", Fruit::Honey},
        {"かぼちゃ", Fruit::Pumpkin},
        {"パンプキン", Fruit::Pumpkin},
        {"洋なし", Fruit::Pear},
    };
    for (const FruitWord& w : table) {
        if (name.find(w.myWord) != std::string::npos) {
            return w.myFruit;
        }
    }
    // None is an ordinary result, also for an empty name: SweetParts::accent() then draws a
    // topping in the accent colour instead of a fruit.
    return Fruit::None;
}

// Writes shape on a match and leaves the caller's value alone otherwise, so the result must be
// checked before shape is used. An empty name matches no rule.
bool ruleFor(const std::vector<NameRule>& rules, const std::string& name, SweetShape& shape) {
    for (const NameRule& rule : rules) {
        if (!name.empty() && name.find(rule.myWord) != std::string::npos) {
            shape = rule.myShape;
            return true;
        }
    }
    return false;
}

// Drinks and fried sweets keep their method's look whatever their name says.
// Each drink in the vessel its name suggests: specific names before the words they contain.
const std::vector<NameRule>& drinkRules() {
    // ほうじ茶 and 紫いも come before ラテ, so 紫いもラテ gets the takeaway cup and not the latte glass. ミルク is
    // last because it also occurs inside names such as ロイヤルミルクティー, which the first row has to
    // catch.
    static const std::vector<NameRule> table = {
        {"ロイヤルミルクティー", SweetShape::TeaPot},
        {"ティー", SweetShape::MilkTea},
        {"ホットチョコ", SweetShape::CocoaMug},
        {"ココア", SweetShape::CocoaMug},
        {"カフェオレ", SweetShape::CafeBowl},
        {"ほうじ茶", SweetShape::Yunomi},
        {"紫いも", SweetShape::TakeawayCup},
        {"ラテ", SweetShape::LatteGlass},
        {"しるこ", SweetShape::ShirukoBowl},
        {"ゆず", SweetShape::HotGlass},
        {"ノッグ", SweetShape::Goblet},
        {"スムージー", SweetShape::SmoothieJar},
        {"ラッシー", SweetShape::Lassi},
        {"レモネード", SweetShape::Pitcher},
        {"りんごジュース", SweetShape::JuiceBottle},
        {"にんじん", SweetShape::JuiceBottle},
        {"エール", SweetShape::Highball},
        {"ソーダ", SweetShape::Float},
        {"フロート", SweetShape::Float},
        {"シェイク", SweetShape::Shake},
        {"ミルク", SweetShape::MilkBottle},
    };
    return table;
}

// Each fried sweet in its own shape; ring donuts take their glaze from the flavour word.
const std::vector<NameRule>& fryRules() {
    // シナモン and the other special kinds stand above ドーナツ, so シナモンドーナツ does not end as a plain ring.
    // チップス stands above バナナ, which makes バナナチップス chips and not a fried banana.
    static const std::vector<NameRule> table = {
        {"もちもち", SweetShape::PonDeRing},
        {"カスタード", SweetShape::FilledDonut},
        {"マラサダ", SweetShape::Malasada},
        {"クロワッサン", SweetShape::CroissantDonut},
        {"シナモン", SweetShape::CinnamonDonut},
        {"ドーナツ", SweetShape::Donut},
        {"ディップ", SweetShape::Donut},
        {"チュロス", SweetShape::Churros},
        {"けんぴ", SweetShape::Kenpi},
        {"かりんとう", SweetShape::Karinto},
        {"チップス", SweetShape::Chips},
        {"ごま団子", SweetShape::SesameBalls},
        {"まんじゅう", SweetShape::FriedBuns},
        {"揚げもち", SweetShape::FriedMochi},
        {"大学いも", SweetShape::CandiedPotato},
        {"バナナ", SweetShape::FriedBanana},
        {"アイス", SweetShape::FriedIce},
        {"アンダギー", SweetShape::Andagi},
        {"チーズ", SweetShape::CheeseBalls},
        {"ポップコーン", SweetShape::Popcorn},
        {"ベニエ", SweetShape::Beignets},
        {"フリッター", SweetShape::AppleFritter},
        {"パン", SweetShape::AgePan},
    };
    return table;
}

// Goes from the most telling source to the least. Methods 5 and 4 are settled by their own table
// or its default shape and never reach nameRules(). Method 2 tries its own dishes first, then the
// general names like the rest. Only a sweet whose name fits no row has its shape chosen by method
// and ID below.
SweetShape shapeFor(const SweetInfo& sweet) {
    SweetShape named = SweetShape::Cake;
    if (sweet.myMethod == 5) {
        return ruleFor(drinkRules(), sweet.myName, named) ? named : SweetShape::Glass;
    }
    if (sweet.myMethod == 4) {
        return ruleFor(fryRules(), sweet.myName, named) ? named : SweetShape::Fritter;
    }
    if (sweet.myMethod == 2 && ruleFor(asIsRules(), sweet.myName, named)) {
        return named;
    }
    if (ruleFor(nameRules(), sweet.myName, named)) {
        return named;
    }
    // Seven shares no factor with the list lengths 3, 6 and 8 used below, so consecutive IDs step
    // through every shape of a list before one repeats. ID 1 gives v = 10: entry 1 of three
    // (Jelly), entry 4 of six (Bread) or entry 2 of eight (Cookie). The remainder is a valid index
    // for IDs from 0 up.
    const int v = sweet.myId * 7 + 3;
    switch (sweet.myMethod) {
        case 1: {
            const SweetShape s[] = {SweetShape::Pudding, SweetShape::Jelly, SweetShape::IceCream};
            return s[v % 3];
        }
        case 2:
            return SweetShape::FruitBowl;
        case 3: {
            const SweetShape s[] = {SweetShape::Cake,    SweetShape::Tart,  SweetShape::Cookie,
                                    SweetShape::Cupcake, SweetShape::Bread, SweetShape::Madeleine};
            return s[v % 6];
        }
        default:
            break;
    }
    // Reached by methods other than 1 to 5. The divisor below must stay equal to the length of
    // this list.
    const SweetShape all[] = {SweetShape::Cake,    SweetShape::Tart,   SweetShape::Cookie,
                              SweetShape::Pudding, SweetShape::Jelly,  SweetShape::Donut,
                              SweetShape::Glass,   SweetShape::Parfait};
    return all[v % 8];
}

}  // namespace

int SweetPainter::displayOffset(int id) {
    // A stretch of neighbouring IDs with one offset; both ends belong to it.
    struct Run {
        int myFirst;
        int myLast;
        int myOffset;
    };
    // The runs are in ascending order and cover 1 to 211 without gap or overlap, so at most one
    // fits an ID. When a run is split or moved, its neighbours have to be adjusted to keep that
    // true.
    static const Run runs[] = {
        {1, 4, 80},      {5, 6, 100},     {7, 9, 80},      {10, 10, 100},   {11, 14, 60},
        {15, 15, 80},    {16, 18, 60},    {19, 19, 20},    {20, 20, 80},    {21, 21, 60},
        {22, 26, 80},    {27, 28, 60},    {29, 30, 40},    {31, 40, 80},    {41, 41, 60},
        {42, 47, 80},    {48, 48, 120},   {49, 49, 100},   {50, 53, 140},   {54, 60, 40},
        {61, 61, 80},    {62, 62, 60},    {63, 63, 90},    {64, 64, 60},    {65, 68, 120},
        {69, 70, 140},   {71, 72, 130},   {73, 73, 100},   {74, 86, 140},   {87, 89, -20},
        {90, 97, 80},    {98, 111, 120},  {112, 113, 80},  {114, 114, 120}, {115, 115, 100},
        {116, 116, 80},  {117, 118, 120}, {119, 119, 80},  {120, 120, 70},  {121, 121, 100},
        {122, 122, 80},  {123, 124, 120}, {125, 129, 100}, {130, 130, 80},  {131, 132, 100},
        {133, 133, 90},  {134, 134, 100}, {135, 135, 120}, {136, 136, 100}, {137, 137, 120},
        {138, 138, 80},  {139, 139, 20},  {140, 140, 100}, {141, 141, 60},  {142, 144, 100},
        {145, 145, 60},  {146, 146, 40},  {147, 149, 80},  {150, 150, 120}, {151, 153, 60},
        {154, 164, 100}, {165, 165, 120}, {166, 171, 140}, {172, 177, 80},  {178, 185, 20},
        {186, 188, 0},   {189, 190, 10},  {191, 191, 30},  {192, 192, 0},   {193, 201, 40},
        {202, 203, 20},  {204, 211, 0},
    };
    for (const Run& r : runs) {
        if (id >= r.myFirst && id <= r.myLast) {
            return r.myOffset;
        }
    }
    // IDs outside 1 to 211 get the middling offset 80, which paintLayers() turns into a drawing
    // 232 units tall.
    return 80;
}

// Returns false for any other kind before touching the canvas. One canvas serves as both layers,
// so the garnish lands directly on the body.
bool SweetPainter::paint(const Canvas& c, const ImageEntry& entry, PaintContext& context) {
    if (entry.myKind != "sweet") {
        return false;
    }
    paintLayers(c, c, entry.myNumber, context);
    return true;
}

// The order of the steps matters: colours are ranked before they are tinted, and the body is
// complete before it is measured. The body canvas should be empty on entry, since whatever is
// already on it would count towards the bounds that place the garnish.
void SweetPainter::paintLayers(const Canvas& c, const Canvas& garnish, int id,
                               PaintContext& context) {
    const SweetInfo sweet = context.catalog().sweet(id);
    SweetLook look;
    Color flavors[3];
    for (int k = 0; k < 3; ++k) {
        // A sweet with fewer than three materials is filled up with material IDs computed from its
        // own, always within 1 to 72 for a positive ID. Sweet 10 without a third material (k = 2)
        // takes 1 + 650 % 72 = 3.
        const int matId = k < static_cast<int>(sweet.myMaterials.size())
                              ? sweet.myMaterials[static_cast<size_t>(k)]
                              : 1 + (id * (k + 3) * 13) % 72;
        const MatInfo mat = context.catalog().mat(matId);
        flavors[k] = Flavor::of(mat.myNames[0], mat.myCategory, matId).myColor;
    }
    // The most colourful ingredient leads: plain flour or milk rarely gives a sweet its look.
    auto saturation = [](const Color& col) {
        // The distance between the strongest and weakest channel: 0 for any grey, 0.7 for a colour
        // of 0.9, 0.5 and 0.2.
        return std::max({col.myR, col.myG, col.myB}) - std::min({col.myR, col.myG, col.myB});
    };
    std::sort(flavors, flavors + 3,
              [&](const Color& a, const Color& b) { return saturation(a) > saturation(b); });
    look.myMain = flavors[0];
    // After the sort these two are the duller colours. One with a spread of 0.15 or less would
    // hardly show against the body, so a fixed vanilla or red takes its place.
    look.mySecond = saturation(flavors[1]) > 0.15 ? flavors[1] : Color::parse("vanilla");
    look.myAccent = saturation(flavors[2]) > 0.15 ? flavors[2] : Color::parse("red");
    // Sweets of plain ingredients (milk, eggs, sugar, flour) take a custard tone.
    if (saturation(look.myMain) < 0.1) {
        // When even the leading colour is this dull, the other two have already been replaced
        // above, so such a sweet starts from honey, vanilla and red.
        look.myMain = Color::parse("honey").shade(0.25);
    }
    const char* tints[] = {"white", "pink", "lemon", "peach", "lavender"};
    // A light tint by ID keeps sweets of the same ingredients from looking identical: ID 12 gives
    // 12 % 5 = 2, lemon. It comes after the dullness test, which has to judge the ingredient's own
    // colour.
    look.myMain = look.myMain.mix(Color::parse(tints[id % 5]), 0.12);
    look.myVariant = id;
    // Without a fruit word, fruitColor() below returns its fallback, which is the main colour
    // itself, so the blend then mixes that colour with itself.
    look.myFruit = fruitFor(sweet.myName);
    // A sweet named after a fruit takes on the fruit's colour.
    look.myMain = look.myMain.mix(SweetParts::fruitColor(look.myFruit, look.myMain), 0.5);
    const int offset = displayOffset(id);
    // A drawing of height h standing on the bottom has its middle (400 - h) / 2 below the canvas
    // centre, so raising it by the offset centres it when h = 400 - 2 * offset; 8 units are kept
    // free. Offset 80 gives 232, offset 140 gives 112 and is lifted to 150, and offset -20 gives
    // 432 and is cut to 392.
    look.myH = std::max(150.0, std::min(392.0, 400.0 - 2.0 * offset - 8.0));
    // Slightly wider than tall within limits: height 232 gives 266.8, 150 is widened to 250, and
    // 392 is held at 360.
    look.myW = std::min(360.0, std::max(250.0, look.myH * 1.15));
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The scale is undone right after drawing, because the measurements that follow are converted
    // to the 400-unit square by hand.
    cairo_scale(cr, c.width() / 400.0, c.height() / 400.0);
    SweetShapes::draw(c, shapeFor(sweet), look);
    cairo_restore(cr);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // An empty drawing has no bounds and gets no garnish.
    if (c.opaqueBounds(x0, y0, x1, y1)) {
        // The garnish sits on the sweet: on its top edge two thirds across, where the column
        // first meets the drawing (a garnish beside the sweet would float in the air).
        const double unit = 400.0 / c.width();
        // A narrow sweet may miss that column (a cone's point, a glass's stem): then the
        // column steps towards the middle until it meets the sweet.
        int column = x0 + (x1 - x0) * 2 / 3;
        // The row is turned into square units with the factor taken from the width, so the
        // placement relies on a square canvas.
        int edge = c.firstOpaqueRow(column, y0, y1);
        // An edge within two rows of the bottom counts as a miss. The 32 steps of a 48th of the
        // width add up to two thirds of it, the whole way back to the left side: a sweet 240 wide
        // starts at 160 and moves 5 at a time.
        for (int step = 0; step < 32 && edge >= y1 - 2; ++step) {
            // Below a width of 48 the division yields 0; the minimum of 1 keeps the column moving.
            column -= std::max(1, (x1 - x0) / 48);
            edge = c.firstOpaqueRow(column, y0, y1);
        }
        cairo_t* gcr = garnish.cr();
        cairo_save(gcr);
        cairo_scale(gcr, garnish.width() / 400.0, garnish.height() / 400.0);
        // Four units below the edge, so that the garnish overlaps the sweet and does not just
        // touch it. The minimum of 16 leaves room above it when the sweet reaches the top of the
        // canvas.
        SweetShapes::garnish(garnish, look, column * unit, std::max(16.0, edge * unit + 4.0));
        cairo_restore(gcr);
    }
}
