/*
 * Chooses a colour and a shape word for an ingredient. of() first searches the Japanese name for
 * the words in rules(). If none occurs, it falls back to the category and ID, which index matching
 * colour and shape tables. The result depends on nothing but the three arguments, so an ingredient
 * looks the same on every run.
 */
#include "Flavor.h"

#include <vector>

namespace {

// One row of the name table: the word to look for anywhere in the name, the colour as hex text for
// Color::parse(), and the shape word.
struct Rule {
    const char* myWord;
    const char* myColor;
    const char* myKind;
};

// Checked in order; the first word found in the name wins, so longer words come first.
const std::vector<Rule>& rules() {
    // Order matters wherever one word contains another. "いちごジャム" stands before "いちご" and "ジャム", so
    // strawberry jam becomes a jar in its own red, not a strawberry; "米粉" likewise precedes "粉"
    // and "米". Put a new word above any shorter word it contains. Matching is by exact bytes, so
    // hiragana, katakana and kanji spellings such as "いちご", "イチゴ" and "苺" need rows of their own,
    // and names must use the same encoding as this source.
    static const std::vector<Rule> table = {
        {"いちごジャム", "#d8405a", "jar"},
        {"クリームチーズ", "#fbf1d0", "cheese"},
        {"コーンスターチ", "#fdfaf2", "sack"},
        {"金のたまご", "#f2c14e", "egg"},
        {"カスタード", "#f8dc6a", "jar"},
        {"練乳", "#fdfbf4", "bottle"},
        {"ルバーブ", "#e26a8a", "leafy"},
        {"紫いも", "#8f55a8", "potato"},
        {"いも", "#b58ac0", "potato"},
        {"オートミール", "#e6cf9e", "sack"},
        {"きな粉", "#dcb56a", "sack"},
        {"マスカルポーネ", "#fbf3dc", "cheese"},
        {"あんこ", "#7a3432", "jar"},
        {"黒豆", "#3a3036", "bean"},
        {"枝豆", "#8cc45a", "bean"},
        {"なし", "#d9e07a", "pear"},
        {"落花生", "#c9955a", "nut"},
        {"ほうじ茶", "#9a6a45", "leafy"},
        {"しょうが", "#e9c46a", "potato"},
        {"コーヒー", "#5b3a26", "bean"},
        {"ブルーベリー", "#5b5fb8", "berry"},
        {"ラズベリー", "#d8406a", "berry"},
        {"クランベリー", "#c7304f", "berry"},
        {"いちご", "#ee4d63", "strawberry"},
        {"イチゴ", "#ee4d63", "strawberry"},
        {"苺", "#ee4d63", "strawberry"},
        {"さくらんぼ", "#d9304a", "cherry"},
        {"チェリー", "#d9304a", "cherry"},
        {"チョコ", "#6b3f2a", "block"},
        {"カカオ", "#5a3322", "bean"},
        {"ココア", "#7a4a32", "powder"},
        {"抹茶", "#7fae55", "powder"},
        {"緑茶", "#86b35c", "leafy"},
        {"紅茶", "#a5643b", "leafy"},
        {"コーヒー", "#5b3a26", "bean"},
        {"レモン", "#f7dc4a", "citrus"},
        {"ゆず", "#f4cd3a", "citrus"},
        {"オレンジ", "#f59a32", "citrus"},
        {"みかん", "#f79a2e", "citrus"},
        {"グレープフルーツ", "#f7a27a", "citrus"},
        {"りんご", "#e0453b", "apple"},
        {"リンゴ", "#e0453b", "apple"},
        {"バナナ", "#f6d55a", "banana"},
        {"ぶどう", "#8c4fb0", "grape"},
        {"ブドウ", "#8c4fb0", "grape"},
        {"メロン", "#a6d987", "melon"},
        {"スイカ", "#ec5a5a", "melon"},
        {"もも", "#ffb3a1", "peach"},
        {"桃", "#ffb3a1", "peach"},
        {"マンゴー", "#f8b43a", "peach"},
        {"キウイ", "#8cbf4a", "melon"},
        {"パイナップル", "#f6d046", "pine"},
        {"パイン", "#f6d046", "pine"},
        {"洋梨", "#d9e07a", "pear"},
        {"梨", "#e9e08a", "pear"},
        {"柿", "#f08a3a", "peach"},
        {"栗", "#a8703f", "chestnut"},
        {"かぼちゃ", "#f3a33d", "pumpkin"},
        {"カボチャ", "#f3a33d", "pumpkin"},
        {"さつまいも", "#9b5aa8", "potato"},
        {"芋", "#b58ac0", "potato"},
        {"にんじん", "#f0843a", "carrot"},
        {"人参", "#f0843a", "carrot"},
        {"トマト", "#e8493a", "tomato"},
        {"ほうれん草", "#5f9e4a", "leafy"},
        {"とうもろこし", "#f5d04a", "corn"},
        {"コーン", "#f5d04a", "corn"},
        {"豆", "#c79a5b", "bean"},
        {"小豆", "#8a3b3b", "bean"},
        {"あずき", "#8a3b3b", "bean"},
        {"ごま", "#8f8a80", "powder"},
        {"ゴマ", "#8f8a80", "powder"},
        {"牛乳", "#fdfbf4", "bottle"},
        {"ミルク", "#fdfbf4", "bottle"},
        {"生クリーム", "#fffaf0", "bottle"},
        {"クリーム", "#fff7e6", "bottle"},
        {"ヨーグルト", "#fbf7f0", "cup"},
        {"チーズ", "#f7dc7a", "cheese"},
        {"バター", "#f8e08a", "butter"},
        {"卵", "#f8d25a", "egg"},
        {"たまご", "#f8d25a", "egg"},
        {"タマゴ", "#f8d25a", "egg"},
        {"はちみつ", "#f0b53a", "jar"},
        {"蜂蜜", "#f0b53a", "jar"},
        {"ハチミツ", "#f0b53a", "jar"},
        {"メープル", "#c8792f", "jar"},
        {"キャラメル", "#c98a45", "jar"},
        {"ジャム", "#d8405a", "jar"},
        {"砂糖", "#ffffff", "powder"},
        {"グラニュー", "#ffffff", "powder"},
        {"黒糖", "#7a5238", "powder"},
        {"塩", "#f2f2f2", "powder"},
        {"バニラ", "#f4e3b0", "pod"},
        {"シナモン", "#a8643a", "pod"},
        {"ミント", "#7fd1a8", "leafy"},
        {"ハーブ", "#7fbf6a", "leafy"},
        {"ナッツ", "#c18a50", "nut"},
        {"アーモンド", "#c18a50", "nut"},
        {"くるみ", "#a9784a", "nut"},
        {"ココナッツ", "#f6f1e6", "nut"},
        {"小麦粉", "#fbf3e0", "sack"},
        {"強力粉", "#fbf3e0", "sack"},
        {"薄力粉", "#fdf6e6", "sack"},
        {"米粉", "#fdfaf2", "sack"},
        {"そば粉", "#c9b08a", "sack"},
        {"粉", "#f8efdc", "sack"},
        {"米", "#fbf8ee", "sack"},
        {"もち", "#fdfbf6", "sack"},
        {"ゼラチン", "#f4f0e0", "powder"},
        {"寒天", "#f4f4ea", "powder"},
        {"酵母", "#e8d6a8", "powder"},
        {"ドライイースト", "#e8d6a8", "powder"},
        {"炭酸", "#d9f0fb", "bottle"},
        {"水", "#cfeaf8", "bottle"},
        {"酒", "#f3e9c8", "bottle"},
        {"ワイン", "#8a2a4a", "bottle"},
        {"油", "#f4d46a", "bottle"},
        {"肉", "#d96a5a", "block"},
    };
    return table;
}

// Picks from the category's list by ID, so neighbouring ingredients of one category differ. The
// lists run parallel to those in categoryKind(): category 4 with ID 7 takes index 7 % 5 = 2 in
// both, giving "#8c4fb0" here and "grape" there. Change the two functions together.
const char* categoryColor(int category, int id) {
    static const char* flour[] = {"#fbf3e0", "#f3e2c0", "#e8d6b0"};
    static const char* animal[] = {"#fdfbf4", "#f8d25a", "#f7dc7a"};
    static const char* field[] = {"#f3a33d", "#7fae55", "#b58ac0", "#e8493a"};
    static const char* fruit[] = {"#ee4d63", "#f59a32", "#8c4fb0", "#f6d55a", "#a6d987"};
    static const char* other[] = {"#6b3f2a", "#f0b53a", "#ffffff", "#7fd1a8", "#c18a50"};
    switch (category) {
        case 1:
            // The divisor has to equal the length of the list it indexes, and the ID must not be
            // negative, because % would then give a negative index.
            return flour[id % 3];
        case 2:
            return animal[id % 3];
        case 3:
            return field[id % 4];
        case 4:
            return fruit[id % 5];
        // of() passes on nothing outside 1 to 5, so this branch serves category 5.
        default:
            return other[id % 5];
    }
}

// The shape half of the pair, with the same list lengths and divisors as categoryColor(), so that
// colour and shape come from the same position.
const char* categoryKind(int category, int id) {
    static const char* flour[] = {"sack", "sack", "powder"};
    static const char* animal[] = {"bottle", "egg", "cheese"};
    static const char* field[] = {"pumpkin", "leafy", "potato", "tomato"};
    static const char* fruit[] = {"strawberry", "citrus", "grape", "banana", "melon"};
    static const char* other[] = {"block", "jar", "powder", "leafy", "nut"};
    switch (category) {
        case 1:
            return flour[id % 3];
        case 2:
            return animal[id % 3];
        case 3:
            return field[id % 4];
        case 4:
            return fruit[id % 5];
        default:
            return other[id % 5];
    }
}

}  // namespace

Flavor Flavor::of(const std::string& japaneseName, int category, int id) {
    for (const Rule& rule : rules()) {
        // An empty name skips the search and goes to the fallback. Otherwise the first row whose
        // word occurs at any position decides both colour and shape.
        if (!japaneseName.empty() && japaneseName.find(rule.myWord) != std::string::npos) {
            return Flavor{Color::parse(rule.myColor), rule.myKind};
        }
    }
    // A category outside 1 to 5, such as the 0 of an unknown ingredient, is replaced by one
    // derived from the ID. ID 7 gives 1 + 7 % 5 = 3, and then 7 % 4 = 3 selects "#e8493a" and
    // "tomato".
    const int c = category >= 1 && category <= 5 ? category : 1 + (id % 5);
    return Flavor{Color::parse(categoryColor(c, id)), categoryKind(c, id)};
}
