#pragma once
// The town's discount sale as the three stores see it. A store is known by its kind: 0 book
// store, 1 tool store, 2 food store (-1 none). Two different stores are involved:
// - the store the street has drawn on this visit (`Navigation::getReadyForDiscountMode()`):
//   it offers its share button while no sale time runs;
// - the store the running sale time was started for (`RunState::mySaleKind`): it shows its
//   discount tags and charges its discount prices until the sale time ends.
// A later visit may draw another store while the sale stays with the first.

class RunState;
struct ScreenContext;

class StoreSale {
public:
    static constexpr int NONE = -1;
    static constexpr int BOOK_STORE = 0;
    static constexpr int TOOL_STORE = 1;
    static constexpr int FOOD_STORE = 2;

    // A sale time runs for this store.
    static bool isDiscounting(const RunState& run, int kind);
    // What this store charges for an item now.
    static int priceFor(const RunState& run, int kind, int price, int discountPrice);
    // No sale time runs and the street has drawn this store: its share button is offered.
    static bool isShareOffered(const ScreenContext& context, int kind);
    // The share of a store's share button: marks the share as one for a sale and hands the
    // game's share text to the bridge. The sale starts when the host reports it done.
    static void share(RunState& run);
};
