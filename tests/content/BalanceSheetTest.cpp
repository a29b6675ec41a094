// The catalogs agree with docs/balance.md: sweet prices follow its price rule with its
// markups, and every book and tool costs what its tables say.

#include <gtest/gtest.h>

#include <cmath>

#include "BalanceSheet.h"
#include "ContentCatalog.h"
#include "ContentRules.h"

namespace {

// The rule's two constants, as the sheet states them in words.
constexpr double PRICE_BASE = 20.0;
// Multiplies the golden egg's price in place of the method's markup.
constexpr double GOLDEN_EGG_FACTOR = 1.05;

TEST(BalanceSheetTest, TheSheetGivesAMarkupForEveryMethod) {
    const BalanceSheet& sheet = BalanceSheet::get();
    ASSERT_TRUE(sheet.loaded);
    for (int method = rules::COOL; method <= rules::DRINK; ++method) {
        // Asserted first because at() on the next line throws for a missing key.
        ASSERT_EQ(sheet.markups.count(method), 1u) << "method " << method;
        EXPECT_GT(sheet.markups.at(method), 1.0) << "method " << method;
    }
}

TEST(BalanceSheetTest, SweetPricesFollowTheSheetsRule) {
    const ContentCatalog& c = ContentCatalog::get();
    const BalanceSheet& sheet = BalanceSheet::get();
    ASSERT_EQ(sheet.markups.size(), 5u);
    for (const SweetEntry& s : c.sweets) {
        double plain = 0.0;
        double golden = 0.0;
        for (int id : s.materials) {
            const IngredientEntry& m = c.ingredient(id);
            if (id == rules::GOLDEN_EGG) {
                golden += GOLDEN_EGG_FACTOR * m.price;
            } else {
                // Flour counts for a tenth of its listed price: at 50 it adds 5.0. An ingredient
                // listed twice in a sweet is added twice.
                plain += id == rules::FLOUR ? m.price / 10.0 : m.price;
            }
        }
        // The base and the golden eggs stay outside the markup. With markup 1.5, plain 100 and one
        // golden egg at 200, raw is 150 + 20 + 210 = 380.
        const double raw = sheet.markups.at(s.method) * plain + PRICE_BASE + golden;
        // Rounds to the nearest ten, halves upwards: 234 gives floor(23.9) * 10 = 230, and 235
        // gives floor(24.0) * 10 = 240.
        const int expected = static_cast<int>(std::floor(raw / 10.0 + 0.5)) * 10;
        EXPECT_EQ(s.price, expected) << "sweet " << s.id << " " << s.name[JAP];
    }
}

TEST(BalanceSheetTest, BookPricesAreTheSheets) {
    const BalanceSheet& sheet = BalanceSheet::get();
    // The lookups below go from catalog to sheet, so a surplus row in the sheet would show only in
    // this count.
    ASSERT_EQ(sheet.books.size(), 35u);
    for (const BookEntry& b : ContentCatalog::get().books) {
        ASSERT_EQ(sheet.books.count(b.id), 1u) << "book " << b.id;
        EXPECT_EQ(sheet.books.at(b.id).first, b.price) << "book " << b.id;
        EXPECT_EQ(sheet.books.at(b.id).second, b.discountPrice) << "book " << b.id;
    }
}

TEST(BalanceSheetTest, ToolPricesAreTheSheets) {
    const BalanceSheet& sheet = BalanceSheet::get();
    ASSERT_EQ(sheet.tools.size(), 15u);
    for (const ToolEntry& t : ContentCatalog::get().tools) {
        ASSERT_EQ(sheet.tools.count(t.id), 1u) << "tool " << t.id;
        EXPECT_EQ(sheet.tools.at(t.id).first, t.price) << "tool " << t.id;
        EXPECT_EQ(sheet.tools.at(t.id).second, t.discountPrice) << "tool " << t.id;
    }
}

}  // namespace
