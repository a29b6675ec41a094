#pragma once
// Where the pages of the made-sweets file rest and how they settle after an arrow or a swipe.
// The pages form a ring: the first and the last are neighbours. The page shown rests at
// x = 0, its neighbours one spacing (page width + gap) to either side, every other page two
// spacings away on the side of its number. Plain data; the file moves its page nodes by it.

#include <vector>

class MadeSweetsPaging {
public:
    static constexpr int TOWARDS_NEXT = 1;      // the pages glide left
    static constexpr int TOWARDS_PREVIOUS = 2;  // the pages glide right
    static constexpr float SETTLE_SPEED = 1200.0f;  // design pixels per second
    static constexpr float SWIPE_TURN = 200.0f;     // a swipe longer than this turns the page

    MadeSweetsPaging(int pageCount, float spacing);

    int getPageCount() const { return myPageCount; }
    int getPageIndex() const { return myPageIndex; }
    float getSpacing() const { return mySpacing; }

    // The page after / before the one shown, wrapping round the ring.
    void turnNext();
    void turnPrevious();
    float restingX(int page) const;

    // After a swipe of `dx` design pixels (end minus start): turns the page when the swipe was
    // long enough and returns the slide direction the file records.
    int finishSwipe(float dx);

    // One frame of the settle: every x in `pagesX` moves by the same step, SETTLE_SPEED × dt,
    // so that the page shown glides towards 0. When it reaches 0 every page is set exactly to
    // its resting place and true is returned (the slide is over).
    bool settle(std::vector<float>& pagesX, float dt) const;

private:
    int myPageCount;
    float mySpacing;
    int myPageIndex = 0;
};
