/*
 * Carries out one harvest on the farm screen's state. It restarts the plot's growth, lowers the
 * stage counters, draws the yield through the farm's addItemInInventory, saves the plot and starts
 * the animations. The yield methods leave the materials in the farm's myGotMats, which
 * showGotItems then turns into delayed pictures and empties, so the yield has to come before the
 * pictures.
 */
#include "town/FarmHarvest.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Sequence.h"
#include "engine/core/Spawn.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "kitchen/Mat.h"
#include "kitchen/MatManager.h"
#include "town/FarmKeys.h"
#include "town/FarmMenu.h"
#include "town/FarmTables.h"

namespace {

size_t at(int i) {
    return static_cast<size_t>(i);
}

}  // namespace

void FarmHarvest::harvest(int index) {
    // The tag gives the area and the index gives the plot, so the index must be one that
    // findHarvestable returned.
    const int area = FarmTables::areaOfKind(myFarm.getHarvestObject(index)->getTag());
    const int plot = index % FarmTables::PLOT_COUNT;
    const int level = myFarm.myFarmLevel[at(area)];
    AudioManager::playEff(FarmTables::harvestSound(area));
    myFarm.myHarvestedFlag = true;
    myFarm.setFarmReloadTime(area, plot);

    // The stack's top ready plot was harvested: one fewer ready plot counted from the bottom.
    const bool stackedField =
        index == FarmTables::FIELD_STACK_FIRST || index == FarmTables::FIELD_STACK_SECOND;
    // With both stacked plots ready the stage goes from 2 to 1: the lower plot becomes the one
    // shown and the harvested one is next to grow.
    if (stackedField && myFarm.myFieldStage > 0) {
        --myFarm.myFieldStage;
    }
    if (area == FarmTables::AREA_SPICES && myFarm.mySpiceStage > 0) {
        --myFarm.mySpiceStage;
    }
    // The count is drawn on every harvest, a first one included, so that seeded runs take
    // their numbers in the same order whichever yield follows.
    const int draws = FarmTables::drawCount(area, level, engine::Random::next32());
    // The third field plot takes the random draws even before the area's first harvest is done,
    // and leaves that flag as it is.
    if (myFarm.myTutorialFarmFlags[at(area)] == 0 && index != FarmTables::FIELD_THIRD) {
        drawFirstYield(area);
    } else {
        for (int k = 0; k < draws; ++k) {
            drawRandomYield(area, level);
        }
    }
    // Comes after setFarmReloadTime, so the store gets the new start time and the growing status
    // together.
    myFarm.savePlot(area, plot);
    hop(index);
    showGotItems(index);
}

void FarmHarvest::drawRandomYield(int area, int level) {
    MatManager* mats = &myMats;
    Mat* mat =
        mats ? mats->getRandomMatByFarmCategory(FarmTables::categoryOfArea(area), level) : nullptr;
    if (!mat) {
        return;  // the catalog has nothing for the area at this level: the draw yields nothing
    }
    // A number is taken from the generator only where the units depend on it; an extra call would
    // shift the later draws of a seeded run.
    const uint32_t random =
        FarmTables::hasRandomUnits(area, mat->myID) ? engine::Random::next32() : 0;
    myFarm.addItemInInventory(mat, mat->myID - 1,
                              FarmTables::unitsPerDraw(area, mat->myID, random));
}

void FarmHarvest::drawFirstYield(int area) {
    MatManager* mats = &myMats;
    for (const FarmYield& yield : FarmTables::firstYield(area)) {
        if (Mat* mat = mats ? mats->getMatByID(yield.matID) : nullptr) {
            myFarm.addItemInInventory(mat, yield.matID - 1, yield.units);
        }
    }
    // Set even if a listed material was not found, so the fixed yield is given once per area.
    myFarm.myTutorialFarmFlags[at(area)] = 1;
    DataManager::getInstance()->saveData(FarmKeys::tutorialFlag(area), 1);
}

void FarmHarvest::hop(int index) {
    std::vector<int> hoppers = {index};
    if (FarmTables::areaOfKind(myFarm.getHarvestObject(index)->getTag()) ==
        FarmTables::AREA_ANIMALS) {
        hoppers.push_back(FarmTables::animalPartner(index));
    }
    // All hoppers are checked before one is started, so a pair of animals jumps together or not at
    // all.
    for (int i : hoppers) {
        if (myFarm.getHarvestObject(i)->getNumberOfRunningActions() > 0) {
            return;
        }
    }
    for (int i : hoppers) {
        engine::Sprite* object = myFarm.getHarvestObject(i);
        const engine::Vec2 position = object->getPosition();
        // Drops 40 in 0.3 s, then rises to 80 above the start while fading out. It ends invisible
        // and off its place; the farm's putHome brings it back.
        object->runAction(engine::Spawn::create(
            engine::Sequence::create(engine::MoveTo::create(0.3f, position + engine::Vec2(0, -40)),
                                     engine::MoveTo::create(0.3f, position + engine::Vec2(0, 80)),
                                     nullptr),
            engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeOut::create(0.3f),
                                     nullptr),
            nullptr));
    }
}

void FarmHarvest::showGotItems(int index) {
    // Copied now, because the hop will have moved the object by the time the pictures appear.
    const engine::Vec2 position = myFarm.getHarvestObject(index)->getPosition();
    for (size_t k = 0; k < myFarm.myGotMats.size(); ++k) {
        engine::Ptr<Mat> mat = myFarm.myGotMats[k];
        const int number = static_cast<int>(k);
        // The first picture comes after 0.5 s, the second after 1.0 s. The captured Ptr keeps the
        // material alive through the delay, and the action runs on the farm itself, whose pointer
        // it uses.
        myFarm.runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(k + 1) * 0.5f),
            engine::CallFunc::create([farm = &myFarm, number, mat, position]() {
                farm->createGotItemSprite(farm, number, mat.get(), position.x, position.y);
            }),
            nullptr));
    }
    myFarm.myGotMats.clear();
}
