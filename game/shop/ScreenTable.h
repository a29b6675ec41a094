#pragma once
// The main scene's screens as one table of entries (shop/MainScreen), and everything the
// scene reads from it: which screen a showMenu number shows, how many screens it keeps, the
// per-frame update's order, the footer's buttons. The game's own table is shop/MainScreens;
// a scene may be built over another (a test's, with a screen of its own).
//
// A table is closed when `problemOf` finds nothing: the game's table is checked when it is
// compiled, any other when a scene is built over it. The scene keeps one slot per entry, so
// a new entry never lands outside the slots.

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "shop/MainFooter.h"
#include "shop/MainScreen.h"

class ScreenTable {
public:
    // What keeps these entries from making a table the scene can use, or nullptr:
    // every number is 0 or more and appears once; an entry either owns a screen (a class and
    // a factory, no class on two numbers) or shares the screen of a number that owns one; an
    // in-place number has something to do; two footer buttons never share an x; the shop window
    // (0), which the game opens on, owns a screen. With `classes` false the checks that compare a
    // class or a factory are left out: some compilers (GCC with the undefined-behaviour sanitizer)
    // do not take the address of a class's type or of a template's factory as a constant, so the
    // compile-time check of the game's table cannot make them; a table built at run time always
    // makes them all.
    static constexpr const char* problemOf(const MainScreen* entries, size_t count,
                                           bool classes = true) {
        bool shopWindow = false;
        for (size_t i = 0; i < count; ++i) {
            const MainScreen& entry = entries[i];
            if (entry.number < 0) {
                return "a screen number below 0";
            }
            for (size_t j = i + 1; j < count; ++j) {
                if (entries[j].number == entry.number) {
                    return "two entries of one screen number";
                }
                if (classes && entry.type != nullptr && entries[j].type == entry.type) {
                    return "one screen class on two numbers";
                }
                if (entry.footerImage != nullptr && entries[j].footerImage != nullptr &&
                    entry.footerX == entries[j].footerX) {
                    return "two footer buttons at one place";
                }
            }
            if (classes && entry.ownsScreen() &&
                (entry.type == nullptr || entry.create == nullptr)) {
                return "a screen without a class or a factory";
            }
            if (classes && !entry.ownsScreen() &&
                (entry.type != nullptr || entry.create != nullptr)) {
                return "a number sharing a screen has a class of its own";
            }
            if (!entry.ownsScreen()) {
                const MainScreen* shared = find(entries, count, entry.sharedWith);
                if (shared == nullptr || !shared->ownsScreen()) {
                    return "a number shares the screen of a number that owns none";
                }
            }
            if (entry.showing == Showing::InPlace && entry.hook == nullptr) {
                return "an in-place number with nothing to do";
            }
            if (entry.number == ScreenNumbers::MENU_SHOP && entry.ownsScreen()) {
                shopWindow = true;
            }
        }
        return shopWindow ? nullptr : "no shop window screen (0)";
    }

    // Takes the entries as they are; `problem()` says whether they are closed.
    explicit ScreenTable(std::vector<MainScreen> entries);

    const std::vector<MainScreen>& entries() const { return myEntries; }
    const char* problem() const { return myProblem; }

    // One slot per entry (the entries that share a screen leave theirs empty).
    size_t slotCount() const { return myEntries.size(); }
    // The entry of a showMenu number, or nullptr when the table has none.
    const MainScreen* entryOf(int number) const;
    // The slot holding the screen that a number shows (a sharing number: the screen it
    // shares); -1 when the table has no such number.
    int slotOf(int number) const;
    // The slot of the screen of that class; -1 when no entry has that class.
    int slotOfType(const std::type_info& type) const;
    // The music of the screen a number shows; the main music when there is none.
    const char* musicOf(int number) const;
    // The slots of the screens in the per-frame update's order: the entries that run during
    // a tutorial first, each group by its update order.
    const std::vector<size_t>& updateOrder() const { return myUpdateOrder; }
    // The footer's buttons from left to right.
    const std::vector<MainFooter::Button>& footerButtons() const { return myFooterButtons; }

private:
    static constexpr const MainScreen* find(const MainScreen* entries, size_t count, int number) {
        for (size_t i = 0; i < count; ++i) {
            if (entries[i].number == number) {
                return &entries[i];
            }
        }
        return nullptr;
    }

    std::vector<MainScreen> myEntries;
    const char* myProblem = nullptr;
    std::vector<size_t> myUpdateOrder;
    std::vector<MainFooter::Button> myFooterButtons;
};
