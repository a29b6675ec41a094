/*
 * Treats the pages as a ring: finishSwipe() may change the page shown, then settle(), repeated
 * until it returns true, slides the caller's positions to their resting places.
 */
#include "office/MadeSweetsPaging.h"

#include <cmath>

// At least one page, so the modulo operations never divide by zero.
MadeSweetsPaging::MadeSweetsPaging(int pageCount, float spacing)
    : myPageCount(pageCount < 1 ? 1 : pageCount), mySpacing(spacing) {}

void MadeSweetsPaging::turnNext() {
    myPageIndex = (myPageIndex + 1) % myPageCount;
}

void MadeSweetsPaging::turnPrevious() {
    // Adding the count first avoids a negative remainder: page 0 of 5 goes to 4.
    myPageIndex = (myPageIndex + myPageCount - 1) % myPageCount;
}

// With two pages the other one is both next and previous; testing next first puts it on the right.
float MadeSweetsPaging::restingX(int page) const {
    if (page == myPageIndex) {
        return 0.0f;
    }
    if (page == (myPageIndex + 1) % myPageCount) {
        return mySpacing;
    }
    if (page == (myPageIndex + myPageCount - 1) % myPageCount) {
        return -mySpacing;
    }
    return page < myPageIndex ? -2.0f * mySpacing : 2.0f * mySpacing;
}

int MadeSweetsPaging::finishSwipe(float dx) {
    if (dx < -SWIPE_TURN) {
        turnNext();
        return TOWARDS_NEXT;
    }
    if (dx > SWIPE_TURN) {
        turnPrevious();
        return TOWARDS_PREVIOUS;
    }
    return dx > 0.0f ? TOWARDS_PREVIOUS : TOWARDS_NEXT;
}

bool MadeSweetsPaging::settle(std::vector<float>& pagesX, float dt) const {
    const size_t shown = static_cast<size_t>(myPageIndex);
    if (shown >= pagesX.size()) {
        return true;
    }
    // Towards the resting place of the page shown, whichever way the slide was recorded: a
    // short swipe to the right must glide back left, not run away from it.
    const float remaining = -pagesX[shown];
    const float step = SETTLE_SPEED * dt;
    if (std::fabs(remaining) > step) {
        const float move = remaining > 0.0f ? step : -step;
        for (float& x : pagesX) {
            x += move;
        }
        return false;
    }
    // Snapping gives wrapped pages their new side and removes any remainder.
    for (size_t page = 0; page < pagesX.size(); ++page) {
        pagesX[page] = restingX(static_cast<int>(page));
    }
    return true;
}
