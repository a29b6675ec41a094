// The three languages are real translations: Chinese texts carry no Japanese kana, the
// traditional texts are written in traditional characters and the simplified ones in
// simplified characters, and the two Chinese versions are not copies of each other.

#include <gtest/gtest.h>

#include <set>

#include "ContentCatalog.h"
#include "TextCheck.h"
#include "engine/render/Utf8.h"

namespace {

// Characters that exist in one script only, each list the counterpart of the other.
const std::u32string TRADITIONAL_ONLY =
    U"這個們說時會來為與點鮮餅飲雞農場書買賣錢醬凍濃種蘋檸櫻藍鳳紅綠黃氣熱溫滿歡樂實讓對還過開"
    U"關東麥層雙風愛節聖誕禮變燒煉圓團餡蓋蘿蔔豐傳統國義羅蘭飯湯師專輕嚐適試見頭邊塊麵鬆捲糰優"
    U"麼從幾條現薑鹽盤殼紋選處極奧鍋廳";
const std::u32string SIMPLIFIED_ONLY =
    U"这个们说时会来为与点鲜饼饮鸡农场书买卖钱酱冻浓种苹柠樱蓝凤红绿黄气热温满欢乐实让对还过开"
    U"关东麦层双风爱节圣诞礼变烧炼圆团馅盖萝丰传统国义罗兰饭汤师专轻尝适试见头边块优么从几条现"
    U"姜盐盘壳纹选处极奥锅厅";

std::string firstOf(const std::string& text, const std::u32string& set) {
    for (char32_t c : engine::Utf8::decode(text)) {
        if (set.find(c) != std::u32string::npos) {
            return engine::Utf8::encode(c);
        }
    }
    return std::string();
}

TEST(TranslationTest, ChineseTextsCarryNoKana) {
    for (const auto& entry : ContentCatalog::get().allTexts()) {
        EXPECT_FALSE(textcheck::hasKana(entry.texts[CHI]))
            << entry.where << ": " << entry.texts[CHI];
        EXPECT_FALSE(textcheck::hasKana(entry.texts[SIM]))
            << entry.where << ": " << entry.texts[SIM];
    }
}

TEST(TranslationTest, EachChineseTextIsInItsOwnScript) {
    for (const auto& entry : ContentCatalog::get().allTexts()) {
        EXPECT_EQ(firstOf(entry.texts[CHI], SIMPLIFIED_ONLY), "")
            << entry.where << " (traditional): " << entry.texts[CHI];
        EXPECT_EQ(firstOf(entry.texts[SIM], TRADITIONAL_ONLY), "")
            << entry.where << " (simplified): " << entry.texts[SIM];
    }
}

// The Chinese versions are translations of their own, not the Japanese text and not each
// other pasted over. A short sentence made only of characters both scripts share may read the
// same in both (表面烤得焦香), so a few equal pairs are allowed; names are not counted at all
// (抹茶, 布丁 are the same word in both).
TEST(TranslationTest, TheTwoChineseVersionsAreNotCopies) {
    int compared = 0;
    int same = 0;
    for (const auto& entry : ContentCatalog::get().allTexts()) {
        if (entry.where.find("name") != std::string::npos) {
            continue;
        }
        ++compared;
        if (entry.texts[CHI] == entry.texts[SIM]) {
            ++same;
        }
        EXPECT_NE(entry.texts[CHI], entry.texts[JAP]) << entry.where;
        EXPECT_NE(entry.texts[SIM], entry.texts[JAP]) << entry.where;
    }
    EXPECT_GT(compared, 500);
    EXPECT_LE(same * 50, compared) << same << " of " << compared << " texts are equal";
}

TEST(TranslationTest, JapaneseDescriptionsAreJapanese) {
    for (const auto& entry : ContentCatalog::get().allTexts()) {
        if (entry.where.find("desc") != std::string::npos || entry.where.rfind("voice", 0) == 0) {
            EXPECT_TRUE(textcheck::hasKana(entry.texts[JAP])) << entry.where;
        }
    }
}

// A translated English text is English through and through (the hint marks aside, which the
// recipe book hides).
TEST(TranslationTest, EnglishTextsCarryNoJapaneseOrChinese) {
    for (const auto& entry : ContentCatalog::get().allTexts()) {
        if (translated(entry.texts)) {
            EXPECT_EQ(textcheck::firstCjk(textcheck::parseMarkup(entry.texts[ENG]).shown), "")
                << entry.where << ": " << entry.texts[ENG];
        }
    }
}

TEST(TranslationTest, NamesAreDistinctInEachLanguage) {
    const ContentCatalog& c = ContentCatalog::get();
    for (size_t k = 0; k < LANGUAGES; ++k) {
        std::set<std::string> sweets;
        for (const SweetEntry& s : c.sweets) {
            EXPECT_TRUE(sweets.insert(s.name[k]).second) << "sweet " << s.id << ": " << s.name[k];
        }
        std::set<std::string> ingredients;
        for (const IngredientEntry& m : c.ingredients) {
            EXPECT_TRUE(ingredients.insert(m.name[k]).second)
                << "ingredient " << m.id << ": " << m.name[k];
        }
    }
}

}  // namespace
