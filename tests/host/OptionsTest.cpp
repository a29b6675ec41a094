/*
 * Checks the command-line parser through two tables, one of accepted and one of rejected argument
 * lists. An accepted list must return true, leave the error empty and fill the fields that the
 * row's own check function looks at. A rejected list must return false and explain itself in a
 * single line containing the row's fragment. Parsing is tested as a plain function from strings to
 * an Options object, with no window or session started. A last test looks for option names in the
 * usage text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Options.h"

namespace {

using host::Options;
using host::RunMode;

struct GoodCase {
    // Used both as the test's name suffix and in failure output, so it must be unique in its table
    // and contain only letters, digits and underscores.
    const char* label;
    std::vector<std::string> args;
    // Checks only the fields this row is about; a lambda without captures converts to it.
    void (*check)(const Options&);
};

void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.label;
}

class OptionsAccepted : public ::testing::TestWithParam<GoodCase> {};

TEST_P(OptionsAccepted, FillsTheFields) {
    // A new object for each row, so a field the arguments do not mention still has its default
    // when check sees it.
    Options options;
    std::string error;
    ASSERT_TRUE(host::parseOptions(GetParam().args, options, error)) << error;
    // Callers can count on an empty error after success.
    EXPECT_TRUE(error.empty());
    GetParam().check(options);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionsAccepted,
    ::testing::Values(
        GoodCase{"Defaults",
                 {},
                 [](const Options& o) {
                     EXPECT_EQ(o.mode, RunMode::Window);
                     EXPECT_EQ(o.width, 640);
                     EXPECT_EQ(o.height, 1136);
                     EXPECT_FALSE(o.tablet);
                     // The seed, clock and login URL are optionals because each has to tell "not
                     // given" from a given value; a clock of 0, for instance, is valid.
                     EXPECT_FALSE(o.seed.has_value());
                     EXPECT_FALSE(o.clockEpoch.has_value());
                     EXPECT_FALSE(o.loginUrl.has_value());
                     EXPECT_FALSE(o.isHeadless());
                     EXPECT_FALSE(o.sizeGiven) << "the saved window place applies";
                 }},
        GoodCase{"Script",
                 {"--headless", "--script", "run.txt"},
                 [](const Options& o) {
                     EXPECT_EQ(o.mode, RunMode::Script);
                     EXPECT_EQ(o.scriptFile, "run.txt");
                     // Both script and control modes count as headless; window mode does not.
                     EXPECT_TRUE(o.isHeadless());
                 }},
        GoodCase{"ControlFlagOrderFree",
                 {"--control", "--headless"},
                 [](const Options& o) { EXPECT_EQ(o.mode, RunMode::Control); }},
        GoodCase{"EqualsForm",
                 {"--size=1024x768", "--tablet", "--lang=zh_TW"},
                 [](const Options& o) {
                     // One "--size" value fills two fields, split at the "x". The form with "="
                     // must give the same result as a separate argument.
                     EXPECT_EQ(o.width, 1024);
                     EXPECT_EQ(o.height, 768);
                     EXPECT_TRUE(o.tablet);
                     EXPECT_EQ(o.language, "zh_TW");
                 }},
        GoodCase{"EditionBesideTheDeviceLanguage",
                 {"--lang", "en_US", "--edition", "zh_CN"},
                 [](const Options& o) {
                     // The two settings are kept apart: neither one overwrites the other, even
                     // when they name different languages.
                     EXPECT_EQ(o.language, "en_US");
                     EXPECT_EQ(o.edition, "zh_CN");
                 }},
        GoodCase{"TabletDefaultsToALandscapeScreen",
                 {"--tablet"},
                 [](const Options& o) {
                     EXPECT_TRUE(o.tablet);
                     // With no --size, the tablet flag replaces the default 640x1136 by 1024x768.
                     EXPECT_EQ(o.width, 1024);
                     EXPECT_EQ(o.height, 768);
                 }},
        GoodCase{"TabletKeepsAGivenSize",
                 {"--size", "800x1280", "--tablet"},
                 [](const Options& o) {
                     // A size given by the user beats the tablet default, even though --tablet
                     // comes after it on the command line.
                     EXPECT_EQ(o.width, 800);
                     EXPECT_EQ(o.height, 1280);
                     EXPECT_TRUE(o.sizeGiven);
                 }},
        GoodCase{"SeedAndClockLimits",
                 {"--seed", "4294967295", "--clock", "0"},
                 [](const Options& o) {
                     // The largest value of an unsigned 32-bit number. The rejected table has the
                     // next one, 4294967296. Comparing an optional with a plain value also fails
                     // when the optional is empty.
                     EXPECT_EQ(o.seed, 4294967295u);
                     EXPECT_EQ(o.clockEpoch, 0);
                 }},
        GoodCase{"EmptyLoginUrlMeansNoLogin",
                 {"--login-url", ""},
                 [](const Options& o) {
                     // ASSERT leaves the lambda here if the option was not stored, because
                     // dereferencing an empty optional is undefined.
                     ASSERT_TRUE(o.loginUrl.has_value());
                     EXPECT_EQ(*o.loginUrl, "");
                 }},
        GoodCase{"DesktopFlags",
                 {"--fullscreen", "--show-ads", "--no-browser", "--data-dir", "/tmp/p", "--demo"},
                 [](const Options& o) {
                     EXPECT_TRUE(o.fullscreen);
                     EXPECT_TRUE(o.showAds);
                     EXPECT_TRUE(o.noBrowser);
                     EXPECT_TRUE(o.demo);
                     // The word after --data-dir is taken as its value, and parsing then goes on
                     // to --demo behind it.
                     EXPECT_EQ(o.dataDir, "/tmp/p");
                 }},
        GoodCase{"ArtFolders",
                 {"--assets", "/opt/pastelia"},
                 [](const Options& o) {
                     EXPECT_EQ(o.assetsDir, "/opt/pastelia");
                     // The parser does not work out an HD folder from the assets folder; the field
                     // stays empty.
                     EXPECT_EQ(o.hdDir, "");
                 }},
        GoodCase{"SaveTransfer",
                 {"--export-save", "save.json", "--data-dir", "d"},
                 [](const Options& o) { EXPECT_EQ(o.exportSaveFile, "save.json"); }},
        GoodCase{"HelpWinsOverAnIncompleteMode",
                 {"--headless", "--help"},
                 [](const Options& o) { EXPECT_TRUE(o.showHelp); }},
        GoodCase{"Version", {"--version"}, [](const Options& o) { EXPECT_TRUE(o.showVersion); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

struct BadCase {
    const char* label;
    std::vector<std::string> args;
    // Part of the expected message. Many rows give just the option's name, so the wording can
    // change as long as the message still says which option is wrong.
    const char* errorFragment;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.label;
}

class OptionsRejected : public ::testing::TestWithParam<BadCase> {};

TEST_P(OptionsRejected, NamesTheProblem) {
    Options options;
    std::string error;
    EXPECT_FALSE(host::parseOptions(GetParam().args, options, error));
    EXPECT_NE(error.find(GetParam().errorFragment), std::string::npos) << error;
    // The message must fit on one line, whatever the bad argument was.
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
}

// The size rows each break one rule: "640" lacks the second number, "0x960" is a width of zero and
// not a hexadecimal number, "640x-1" is negative, and "640x960px" has text left over after a valid
// size. The later rows break rules between options, such as --script without --headless, where
// each option alone is well formed.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionsRejected,
    ::testing::Values(
        BadCase{"Unknown", {"--frobnicate"}, "unknown option '--frobnicate'"},
        BadCase{"MissingValue", {"--size"}, "--size needs a value"},
        BadCase{"SizeWithoutX", {"--size", "640"}, "--size"},
        BadCase{"SizeZero", {"--size", "0x960"}, "--size"},
        BadCase{"SizeNegative", {"--size", "640x-1"}, "--size"},
        BadCase{"SizeHuge", {"--size", "100000x100000"}, "--size"},
        BadCase{"SizeTrailingJunk", {"--size", "640x960px"}, "--size"},
        BadCase{"SeedNegative", {"--seed", "-1"}, "--seed"},
        BadCase{"SeedTooLarge", {"--seed", "4294967296"}, "--seed"},
        BadCase{"SeedNotANumber", {"--seed", "abc"}, "--seed"},
        BadCase{"ClockNegative", {"--clock", "-5"}, "--clock"},
        BadCase{"LangWithSlash", {"--lang", "../ja"}, "--lang"},
        BadCase{"EditionUnknown", {"--edition", "fr"}, "--edition: 'fr' is not an edition"},
        BadCase{"EditionIsNotALocale", {"--edition", "en_US"}, "--edition"},
        BadCase{"HeadlessAlone", {"--headless"}, "--headless needs"},
        BadCase{"ScriptWithoutHeadless", {"--script", "a.txt"}, "--script needs --headless"},
        BadCase{"ControlWithoutHeadless", {"--control"}, "--control needs --headless"},
        BadCase{"ScriptAndControl",
                {"--headless", "--control", "--script", "a"},
                "cannot be used together"},
        BadCase{"ExportAndImport",
                {"--export-save", "a", "--import-save", "b"},
                "cannot be used together"},
        BadCase{"AssetsAndHdDir",
                {"--assets", "a", "--hd-dir", "a/hd"},
                "--assets and --hd-dir cannot be used together"},
        BadCase{"AssetsEmpty", {"--assets="}, "--assets needs a folder"},
        BadCase{"FlagWithValue", {"--tablet=yes"}, "--tablet takes no value"},
        BadCase{"HeadlessFullscreen", {"--headless", "--control", "--fullscreen"}, "--fullscreen"}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

// The names are listed by hand, so an option is checked here only once it has been added to the
// list.
TEST(OptionsUsage, ListsEveryOption) {
    const std::string usage = host::usageText();
    for (const char* option :
         {"--headless", "--script", "--control", "--lang", "--edition", "--data-dir", "--assets",
          "--hd-dir", "--seed", "--clock", "--size", "--tablet", "--fullscreen", "--login-url",
          "--show-ads", "--no-browser", "--export-save", "--import-save", "--help", "--version",
          "--demo"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
