// Reading the four catalogs (sweets and recipes, ingredients, books and tools, voices) as the
// game reads them, next to tinyxml2 parsing the same bytes already in memory:
//   parse_only      tinyxml2 parses the four files' text (read once before the run), the
//                   baseline;
//   catalog_load    the catalog reader finds each file through the search paths, reads it
//                   whole and parses it the way the game does.
// Goal: catalog_load at no less than 0.8× the speed of parse_only (a time ratio of at
// most 1.25).

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "frame/CatalogReader.h"

namespace {

const std::vector<std::string> kCatalogs = {"data/product.xml", "data/mat.xml",
                                            "data/store.xml", "data/voice.xml"};

void useHd() {
    engine::FileUtils::getInstance().setSearchPaths({PASTELIA_HD_DIR});
}

void BM_parse_only(benchmark::State& state) {
    useHd();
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

void BM_catalog_load(benchmark::State& state) {
    useHd();
    for (auto _ : state) {
        for (const std::string& file : kCatalogs) {
            CatalogReader reader;
            benchmark::DoNotOptimize(reader.load(file));
        }
    }
}
BENCHMARK(BM_catalog_load)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("catalog_load at most 1.25x parse_only (>= 0.8x its speed)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
