#pragma once
// One harvest of a ready farm object: the area's sound, the plot growing again from now,
// the stack counted down, the yield (the area's fixed first yield, else the random draws of
// the area's level), the plot saved at once, the hop and the rising pictures of what came.
// A short-lived helper over the farm screen's state; it holds nothing of its own.

class FarmMenu;
class MatManager;

class FarmHarvest {
public:
    FarmHarvest(FarmMenu& farm, MatManager& mats) : myFarm(farm), myMats(mats) {}

    // `index` is a harvest object whose plot is ready.
    void harvest(int index);

private:
    void drawRandomYield(int area, int level);
    void drawFirstYield(int area);
    // The object, with its partner for animals, jumps and fades unless either is animating.
    void hop(int index);
    void showGotItems(int index);

    FarmMenu& myFarm;
    MatManager& myMats;
};
