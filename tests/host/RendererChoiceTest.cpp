// The window's renderer: software where OpenGL rasterises on the CPU, accelerated on a GPU;
// SDL_RENDER_DRIVER decides when set, and --renderer wins over both.

#include "host/RendererChoice.h"

#include <gtest/gtest.h>

#include <string>

#include "host/Options.h"

namespace {

using host::RendererKind;
using host::RendererPreference;

// One row: the three inputs of the choice and the renderer that must come out.
struct ChoiceCase {
    const char* label;
    RendererPreference preference;
    // A driver named here settles the choice under Auto: "software" gives Software even on a GPU,
    // and "opengl" gives Accelerated even on llvmpipe.
    const char* sdlRenderDriver;
    const char* glRenderer;
    RendererKind expected;
};

// This suite has no name generator, so its tests are numbered and the label shows up only through
// this printer.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.label;
}

class RendererChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RendererChoice, PicksTheRenderer) {
    const ChoiceCase& c = GetParam();
    // The choice depends on nothing but its three arguments, so it can be tested without a window,
    // a GPU or a changed environment.
    EXPECT_EQ(host::chooseRenderer(c.preference, c.sdlRenderDriver, c.glRenderer), c.expected);
}

// Both this name and the GPU's below contain "LLVM 15.0.6", so matching on "LLVM" alone would
// wrongly send the GPU to software.
constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr const char* kGpu = "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)";

// The rows climb the order of precedence: first the OpenGL name decides, then the SDL driver
// overrides it, and last the command-line preference overrides both.
INSTANTIATE_TEST_SUITE_P(
    Table, RendererChoice,
    ::testing::Values(
        ChoiceCase{"LlvmpipeGetsSoftware", RendererPreference::Auto, "", kLlvmpipe,
                   RendererKind::Software},
        ChoiceCase{"SoftpipeGetsSoftware", RendererPreference::Auto, "", "softpipe",
                   RendererKind::Software},
        ChoiceCase{"SwrastGetsSoftware", RendererPreference::Auto, "", "Software Rasterizer",
                   RendererKind::Software},
        ChoiceCase{"GpuGetsAccelerated", RendererPreference::Auto, "", kGpu,
                   RendererKind::Accelerated},
        ChoiceCase{"NoOpenGlTriesAccelerated", RendererPreference::Auto, "", "",
                   RendererKind::Accelerated},
        ChoiceCase{"SdlDriverSoftwareOnAGpu", RendererPreference::Auto, "software", kGpu,
                   RendererKind::Software},
        ChoiceCase{"SdlDriverOpenGlOnLlvmpipe", RendererPreference::Auto, "opengl", kLlvmpipe,
                   RendererKind::Accelerated},
        ChoiceCase{"OptionAcceleratedWinsOverLlvmpipe", RendererPreference::Accelerated, "",
                   kLlvmpipe, RendererKind::Accelerated},
        ChoiceCase{"OptionAcceleratedWinsOverSdlDriver", RendererPreference::Accelerated,
                   "software", kLlvmpipe, RendererKind::Accelerated},
        ChoiceCase{"OptionSoftwareWinsOverAGpu", RendererPreference::Software, "opengl", kGpu,
                   RendererKind::Software}));

// Lets a caller skip asking OpenGL for its name when the answer could not change the choice, as
// with a fixed preference or a named SDL driver.
TEST(RendererChoiceGl, OpenGlIsAskedOnlyWhenNothingElseDecides) {
    EXPECT_TRUE(host::needsGlRenderer(RendererPreference::Auto, ""));
    EXPECT_FALSE(host::needsGlRenderer(RendererPreference::Auto, "software"));
    EXPECT_FALSE(host::needsGlRenderer(RendererPreference::Software, ""));
    EXPECT_FALSE(host::needsGlRenderer(RendererPreference::Accelerated, ""));
}

TEST(RendererChoiceOption, TheCommandLineSetsThePreference) {
    // The pairs all deduce to the same type, a const char* with a preference, which a braced list
    // in a range-for requires.
    for (const auto& [text, expected] :
         {std::pair{"auto", RendererPreference::Auto},
          std::pair{"software", RendererPreference::Software},
          std::pair{"accelerated", RendererPreference::Accelerated}}) {
        host::Options options;
        std::string error;
        ASSERT_TRUE(host::parseOptions({"--renderer", text}, options, error)) << error;
        EXPECT_EQ(options.renderer, expected) << text;
    }
    host::Options options;
    std::string error;
    // "opengl" is a driver name that the SDL variable may hold, but it is not one of the option's
    // words.
    EXPECT_FALSE(host::parseOptions({"--renderer", "opengl"}, options, error));
    EXPECT_NE(error.find("--renderer"), std::string::npos) << error;
    // This parse gets the object the refused one was given, so it also shows that the refused
    // value does not linger in the preference.
    ASSERT_TRUE(host::parseOptions({}, options, error));
    EXPECT_EQ(options.renderer, RendererPreference::Auto);
}

}  // namespace
