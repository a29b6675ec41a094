// Building the game's catalogs (sweets and recipes, ingredients, books and tools, voices and
// missions) as the main scene builds them at launch, next to tinyxml2 parsing the same four
// files' bytes already in memory, in the same run:
//   parse_only      tinyxml2 parses the four files' text (read once before the run), the
//                   baseline: the least any program pays to read these catalogs;
//   catalog_build   the game's managers, made afresh, each load their catalog through the
//                   catalog reader (search paths, whole-file read, parse) and build every
//                   entry (recipe table, ingredients, sweets, books and tools, voices and
//                   missions), exactly the calls the main scene makes before it reads the
//                   saved game.
// The ratio says what the game's own building adds to the parse.

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"
#include "kitchen/MatManager.h"
#include "office/VoiceManager.h"
#include "shop/Combination.h"
#include "shop/DessertManager.h"
#include "shop/RunState.h"
#include "town/StoreManager.h"

namespace {

const std::vector<std::string> kCatalogs = {"data/product.xml", "data/mat.xml",
                                            "data/store.xml", "data/voice.xml"};

// Assets from the build, a store of its own (the managers may read their defaults).
class Setup {
public:
    Setup() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bench-catalog-XXXXXX").string();
        myFolder = ::mkdtemp(pattern.data());
        engine::FileUtils::getInstance().setSearchPaths({std::string(PASTELIA_HD_DIR) + "/"});
        engine::FileUtils::getInstance().setWritablePath(myFolder + "/");
        engine::UserDefault::reopen(myFolder);
        Language::setDeviceLocale("ja", "JP");
    }
    ~Setup() {
        engine::AutoreleasePool::getInstance().drain();
        std::error_code ignored;
        std::filesystem::remove_all(myFolder, ignored);
    }
    Setup(const Setup&) = delete;
    Setup& operator=(const Setup&) = delete;

private:
    std::string myFolder;
};

void BM_parse_only(benchmark::State& state) {
    Setup setup;
    std::vector<std::string> texts;
    for (const std::string& file : kCatalogs) {
        texts.push_back(engine::FileUtils::getInstance().getStringFromFile(file));
        if (texts.back().empty()) {
            state.SkipWithError(("missing " + file).c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
            benchmark::DoNotOptimize(document.Parse(text.data(), text.size()));
        }
    }
}
BENCHMARK(BM_parse_only)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The managers as the main scene makes them, with their catalogs loaded.
struct Catalogs {
    RunState run;
    Combination combination;
    std::unique_ptr<MatManager> mats;
    std::unique_ptr<VoiceManager> voices;
    std::unique_ptr<DessertManager> sweets;
    std::unique_ptr<StoreManager> stores;

    Catalogs()
        : mats(std::make_unique<MatManager>(run)),
          voices(std::make_unique<VoiceManager>(run)),
          sweets(std::make_unique<DessertManager>(run, *mats, combination, *voices)),
          stores(std::make_unique<StoreManager>(run)) {
        combination.init();
        mats->loadXMLData();
        sweets->loadXMLData();
        stores->loadXMLData();
        voices->loadXMLData();
    }
};

void BM_catalog_build(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        auto catalogs = std::make_unique<Catalogs>();
        benchmark::DoNotOptimize(catalogs.get());
        state.PauseTiming();
        catalogs.reset();
        engine::AutoreleasePool::getInstance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_catalog_build)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addRatio("BM_catalog_build", "BM_parse_only",
                      "the game's catalog building next to parsing alone");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
