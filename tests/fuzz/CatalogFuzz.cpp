// The catalogs with the queries the game makes of them. The first byte chooses which of the
// four catalog files the rest of the input is (the other three are missing, which the game
// also survives); the main scene is built on it as at start-up, the catalogs it accepted are
// checked (every entry at an ID inside its catalog, no negative price or rate, every recipe
// making a sweet of the catalog or none), then every lookup, draw, recipe and purchase the
// screens make runs over every ID and a few beyond.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzWorld.h"
#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "engine/services/UserDefault.h"
#include "kitchen/MatManager.h"
#include "office/VoiceManager.h"
#include "shop/Combination.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"
#include "town/StoreManager.h"

namespace {

const char* const kCatalogs[] = {"product.xml", "mat.xml", "store.xml", "voice.xml"};

// A broken invariant is a finding: it stops the run like a crash, with the input kept.
void require(bool holds, const char* what, int id) {
    if (!holds) {
        std::fprintf(stderr, "catalog invariant broken: %s (ID %d)\n", what, id);
        std::abort();
    }
}

void checkCatalogs(GameScene& scene) {
    MatManager& mats = *scene.myMatManager;
    DessertManager& sweets = *scene.myDessertManager;
    StoreManager& stores = *scene.myStoreManager;
    VoiceManager& voices = *scene.myVoiceManager;
    for (int id = -1; id <= 220; ++id) {
        if (mats.getMatByID(id) != nullptr) {
            require(id >= 1 && id <= MatManager::MAX_MATS, "ingredient outside its catalog", id);
            require(mats.getPriceByID(id) >= 0 && mats.getDiscountPriceByID(id) >= 0,
                    "negative ingredient price", id);
            require(mats.getMatRate(id) >= 0, "negative ingredient rate", id);
        }
        if (sweets.getDessertByID(id) != nullptr) {
            require(id >= 1 && id <= DessertManager::MAX_DESSERTS, "sweet outside its catalog",
                    id);
            require(sweets.getCostByID(id) >= 0, "negative sweet price", id);
        }
        if (stores.getBookStatusByID(id) >= 0) {
            require(id >= 1 && id <= StoreManager::MAX_BOOKS, "book outside its catalog", id);
            require(stores.getBookPriceByID(id) >= 0 && stores.getBookDiscountPriceByID(id) >= 0,
                    "negative book price", id);
        }
        if (stores.getToolStatusByID(id) >= 0) {
            require(id >= 1 && id <= StoreManager::MAX_TOOLS, "tool outside its catalog", id);
            require(stores.getToolPriceByID(id) >= 0 && stores.getToolDiscountPriceByID(id) >= 0,
                    "negative tool price", id);
        }
        if (voices.getVoiceByID(id) != nullptr) {
            require(id >= 1 && id <= VoiceManager::MAX_VOICES, "voice outside its catalog", id);
        }
        if (voices.getMissionByID(id) != nullptr) {
            require(id >= 1 && id <= VoiceManager::MAX_MISSIONS, "mission outside its catalog",
                    id);
        }
    }
    for (int method = 1; method <= 5; ++method) {
        for (int a = 0; a <= 72; a += 3) {
            const int made = scene.myCombination->getCombination(a, (a * 7) % 73, 0, method);
            require(made == 0 || (made >= 1 && made <= DessertManager::MAX_DESSERTS),
                    "a recipe makes a sweet outside the catalog", made);
        }
    }
}

void askEverything(GameScene& scene) {
    MatManager& mats = *scene.myMatManager;
    DessertManager& sweets = *scene.myDessertManager;
    StoreManager& stores = *scene.myStoreManager;
    VoiceManager& voices = *scene.myVoiceManager;
    for (int id = -1; id <= 220; ++id) {
        mats.getMatByID(id);
        mats.getNameByID(id);
        mats.getDescByID(id);
        if (id >= 1 && id <= 72) {
            mats.getPriceByID(id);
            mats.getDiscountPriceByID(id);
            mats.getMatRate(id);
            mats.getMatInStocks(id);
            mats.checkMatCategaryByType(id - 1, id % 6);
        }
        sweets.getDessertByID(id);
        sweets.getName(id);
        sweets.getDesc(id);
        sweets.getHintDesc(id);
        sweets.getCookMethodID(id);
        sweets.getCostByID(id);
        sweets.getSideIDByID(id);
        sweets.getAvailableToMake(id);
        sweets.getNumInStore(id);
        stores.getBookStatusByID(id);
        stores.getBookNameByID(id);
        stores.getBookDescByID(id);
        stores.getToolStatusByID(id);
        stores.getToolNameByID(id);
        stores.getBookIDWithSweetID(id);
        stores.getBookNameWithSweetsID(id);
        voices.getVoiceByID(id);
        voices.getMissionByID(id);
        voices.getMissionNameByID(id);
        voices.getMissionByVoiceID(id);
    }
    for (int category = 0; category <= 6; ++category) {
        for (int level = 0; level <= 4; ++level) {
            mats.getRandomMatByFarmCategory(category, level);
        }
    }
    for (int method = 0; method <= 6; ++method) {
        for (int a = 0; a <= 73; a += 7) {
            scene.myCombination->getCombination(a, (a * 3) % 73, (a * 5) % 73, method);
        }
    }
    for (int draw = 0; draw < 20; ++draw) {
        voices.getRandomVoice();
        voices.getRandomVoiceExceptTownMenu();
        voices.getRunningMission();
        engine::Clock::advance(97);
    }
    // What the town and the kitchen do with what the catalog says.
    for (int id = 1; id <= 36; ++id) {
        stores.buyBook(id);
        stores.buyTool(id % 16);
        sweets.addToStore(id * 6);
    }
    stores.checkBookAvailableInStore();
    stores.checkToolAvailableInStore();
    engine::Clock::advance(3600);
    sweets.checkSellWhenBackFromBackground();
    sweets.checkSelling(false, nullptr);
    sweets.clearAllSweetsInStock();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    fuzz::prepareWorld();
    const std::string folder = fuzz::scratchFolder() + "data/";
    std::filesystem::create_directories(folder);
    for (const char* name : kCatalogs) {
        std::filesystem::remove(folder + name);
    }
    fuzz::writeFile(folder + kCatalogs[data[0] % 4], data + 1, size - 1);
    fuzz::clearStore();
    // One input is one frame's worth of writes, as in the game: one commit, not one per save.
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.beginBatch();
    {
        auto scene = std::make_unique<GameScene>();
        if (scene->init()) {
            checkCatalogs(*scene);
            askEverything(*scene);
        }
    }
    store.commit();
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}
