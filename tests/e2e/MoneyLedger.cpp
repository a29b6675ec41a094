/*
 * Checks the money of a game step by step, by comparing its stored entries before and after each
 * command or frame. A step is taken as a debt payment, a sale or a purchase, tested in that order,
 * and its amount goes into the matching total. A purchase is traced to the item whose status or
 * stock changed, and what was paid is held against the catalog price for the current sale time.
 * Whatever does not add up is collected as text in `unexplained`, so one mismatch does not stop
 * the steps after it.
 */
#include "e2e/MoneyLedger.h"

#include <cstdlib>
#include <vector>

#include "e2e/ChildProcess.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/services/UserDefault.h"
#include "kitchen/KitchenKeys.h"
#include "kitchen/MatManager.h"
#include "shop/RunState.h"
#include "town/Book.h"
#include "town/FoodListInStore.h"
#include "town/StoreManager.h"
#include "town/StoreSale.h"
#include "town/Tool.h"

namespace e2e {

namespace {

using Entries = MoneyLedger::Entries;

// -1 marks a price not filled in, as at index 0 of each list, since IDs start at 1.
struct Price {
    int normal = -1;
    int discount = -1;
};

// The prices of the catalogs the built game reads, by store kind, at index ID.
struct CatalogPrices {
    std::vector<Price> byKind[3];

    // The catalogs are loaded once, on the first purchase that gets as far as a price check; a run
    // without one never touches the engine's global state.
    static const CatalogPrices& get() {
        static const CatalogPrices prices = load();
        return prices;
    }

    static CatalogPrices load() {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string root = files.getResourceRoot();
        const std::vector<std::string> paths = files.getSearchPaths();
        // These settings belong to the whole process, so the old root and paths are kept above and
        // put back before returning. UserDefault is not put back: it is left shut down.
        files.setResourceRoot("");
        files.setSearchPaths({std::string(PASTELIA_HD_DIR) + "/"});
        // The catalogs read their items' statuses; an empty store of their own answers them.
        TemporaryFolder scratch;
        engine::UserDefault::reopen(scratch.path());
        CatalogPrices prices;
        {
            // `run` comes first because both managers are built on it and must be destroyed before
            // it. The inner block ends their lives before the pool is drained.
            RunState run;
            MatManager mats(run);
            mats.loadXMLData();
            StoreManager items(run);
            items.loadXMLData();
            auto& food = prices.byKind[StoreSale::FOOD_STORE];
            auto& books = prices.byKind[StoreSale::BOOK_STORE];
            auto& tools = prices.byKind[StoreSale::TOOL_STORE];
            // One slot more than the highest ID, so that an ID is its own index.
            food.resize(MatManager::MAX_MATS + 1);
            books.resize(StoreManager::MAX_BOOKS + 1);
            tools.resize(StoreManager::MAX_TOOLS + 1);
            for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
                food[id] = {mats.getPriceByID(id), mats.getDiscountPriceByID(id)};
            }
            for (int id = 1; id <= StoreManager::MAX_BOOKS; ++id) {
                books[id] = {items.getBookPriceByID(id), items.getBookDiscountPriceByID(id)};
            }
            for (int id = 1; id <= StoreManager::MAX_TOOLS; ++id) {
                tools[id] = {items.getToolPriceByID(id), items.getToolDiscountPriceByID(id)};
            }
        }
        engine::AutoreleasePool::getInstance().drain();  // the catalogs' items go with them
        // The store is closed while its folder still exists; `scratch` is destroyed only on
        // return.
        engine::UserDefault::shutdown();
        files.setResourceRoot(root);
        files.setSearchPaths(paths);
        return prices;
    }
};

// An entry is a pair of type and value, and the value is text. Text that is no number reads as 0,
// while a missing key gives `absent`.
int intOf(const Entries& entries, const std::string& key, int absent) {
    const auto found = entries.find(key);
    return found == entries.end() ? absent : std::atoi(found->second.second.c_str());
}

std::string textOf(const Entries& entries, const std::string& key) {
    const auto found = entries.find(key);
    return found == entries.end() ? std::string() : found->second.second;
}

constexpr int kBought = 2;
const char* const kMoneyKey = "KEY_MONEY";
const char* const kDebtKey = "KEY_DEBT_VALUE";
const char* const kWindowKey = "KEY_HOW_MANY_PRODUCT_IN_STORE";

struct Bought {
    int kind;
    int id;
};

// What one step bought: books and tools by their status turning to bought, ingredients by
// their stock rising by the units one purchase adds.
std::vector<Bought> boughtIn(const Entries& before, const Entries& after) {
    std::vector<Bought> bought;
    for (int id = 1; id <= StoreManager::MAX_BOOKS; ++id) {
        const std::string key = Book::statusKey(id);
        // Only the change counts: from a missing key (0) to 2 is a purchase, from 2 to 2 is not.
        if (intOf(before, key, 0) != kBought && intOf(after, key, 0) == kBought) {
            bought.push_back({StoreSale::BOOK_STORE, id});
        }
    }
    for (int id = 1; id <= StoreManager::MAX_TOOLS; ++id) {
        const std::string key = Tool::statusKey(id);
        if (intOf(before, key, 0) != kBought && intOf(after, key, 0) == kBought) {
            bought.push_back({StoreSale::TOOL_STORE, id});
        }
    }
    // Stocks are looked at only when no book or tool was bought.
    if (!bought.empty()) {
        return bought;
    }
    for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
        const std::string key = KitchenKeys::stock(id);
        const int units =
            id == FoodListInStore::BULK_MAT ? FoodListInStore::BULK_UNITS : 1;
        // The rise must match exactly: for an ordinary ingredient 4 to 5 is a purchase, 4 to 6 is
        // not.
        if (intOf(after, key, 0) - intOf(before, key, 0) == units) {
            bought.push_back({StoreSale::FOOD_STORE, id});
        }
    }
    return bought;
}

// The order of the names must follow the store kinds of StoreSale. Any other kind, such as -1,
// gives "none".
const char* storeName(int kind) {
    static const char* const names[] = {"book store", "tool store", "food store"};
    return kind >= 0 && kind < 3 ? names[kind] : "none";
}

}  // namespace

void MoneyLedger::step(const Entries& before, const Entries& after, const std::string& command,
                       SaleTime sale) {
    const int money = intOf(before, kMoneyKey, myStartMoney);
    const int moneyAfter = intOf(after, kMoneyKey, myStartMoney);
    const int debt = intOf(before, kDebtKey, myStartDebt);
    const int debtAfter = intOf(after, kDebtKey, myStartDebt);
    // Tested first, because a payment lowers the money too and would otherwise pass for a
    // purchase. With the debt going from 3000000 to 2900000, money going from 5000000 to 4900000
    // is in order; a sale in the same step would break the equality and be reported.
    if (debtAfter < debt) {
        payments += debt - debtAfter;
        if (money - moneyAfter != debt - debtAfter) {
            unexplained.push_back(command + ": the debt fell by " +
                                  std::to_string(debt - debtAfter) + ", the money by " +
                                  std::to_string(money - moneyAfter));
        }
    } else if (moneyAfter > money) {
        sales += moneyAfter - money;
        // Any change of the window's entry accounts for the rise; the amount itself is not
        // checked.
        if (textOf(before, kWindowKey) == textOf(after, kWindowKey)) {
            unexplained.push_back(command + ": the money rose by " +
                                  std::to_string(moneyAfter - money) +
                                  " with no sweet leaving the window");
        }
    } else if (moneyAfter < money) {
        purchases += money - moneyAfter;
        purchase(before, after, command, sale, money - moneyAfter);
    }
}

void MoneyLedger::purchase(const Entries& before, const Entries& after,
                           const std::string& command, SaleTime sale, int paid) {
    const std::vector<Bought> bought = boughtIn(before, after);
    // One payment cannot be split between several items, so no price is checked here.
    if (bought.size() > 1) {
        unexplained.push_back(command + ": one step bought " + std::to_string(bought.size()) +
                              " items");
        return;
    }
    if (bought.empty()) {
        // Not a store's purchase (the office's reset of a game past its ending sets the money
        // to 0): some other key must have changed with it.
        Entries rest = after;
        Entries restBefore = before;
        // The money's _SHA1 entry is removed as well, or its change alone would count as the other
        // change looked for.
        for (Entries* entries : {&rest, &restBefore}) {
            entries->erase(kMoneyKey);
            entries->erase(std::string(kMoneyKey) + "_SHA1");
        }
        if (rest == restBefore) {
            unexplained.push_back(command + ": the money fell by " + std::to_string(paid) +
                                  " for nothing");
        }
        return;
    }
    // Near the end of a sale, or after an unscripted share, either price could be right. The
    // amount stays in `purchases` but is not counted as priced.
    if (!sale.known) {
        return;
    }
    const auto [kind, id] = bought.front();
    const Price& price = CatalogPrices::get().byKind[kind].at(static_cast<size_t>(id));
    // A sale lowers prices in its own store only: during a book store sale a tool must still cost
    // its normal price.
    const bool discounted = sale.kind == kind;
    const int charged = discounted ? price.discount : price.normal;
    ++pricedPurchases;
    discountedPurchases += discounted ? 1 : 0;
    if (paid != charged) {
        unexplained.push_back(command + ": item " + std::to_string(id) + " of the " +
                              storeName(kind) + " cost " + std::to_string(paid) +
                              ", where the " + (discounted ? "discount" : "normal") +
                              " price is " + std::to_string(charged) + " (sale time: " +
                              storeName(sale.kind) + ")");
    }
}

}  // namespace e2e
