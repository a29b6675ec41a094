// How the rules read their catalog files, on small files written for each case.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RulesTest.h"
#include "engine/base/FileUtils.h"
#include "frame/Language.h"
#include "kitchen/MatManager.h"
#include "office/Mission.h"
#include "office/VoiceManager.h"
#include "shop/Combination.h"
#include "shop/DessertManager.h"
#include "town/StoreManager.h"

namespace {

// A test writes its catalogs with write(), sets the locale if it matters, and then calls
// startOnWrittenFiles(), since the managers take their data from the files when the scene starts.
class CatalogFiles : public RulesTest {
protected:
    // The name is relative to the data folder, and missing folders are created first because
    // ofstream does not create them. The stream is a temporary, so the file is flushed and closed
    // at the end of the statement, before a restart can read it.
    void write(const std::string& name, const std::string& body) {
        const std::filesystem::path path = std::filesystem::path(myFolder) / "data" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << body;
    }
    // The search path must be set before the restart; otherwise the scene would start on the
    // catalogs found through the old path.
    void startOnWrittenFiles() {
        engine::FileUtils::getInstance().setSearchPaths({myFolder + "/"});
        restartScene();
    }
};

// Each array starts with, or consists partly of, an empty entry, and the entries behind it must
// move up. The second Text therefore has index 0, as does the speed effect. In the sweets numbers,
// "4~6,9" is a range plus a single number and reads as 4, 5, 6, 9.
TEST_F(CatalogFiles, MissionArraysDropEmptyEntriesAndReadTheLanguagesText) {
    write("voice.xml",
          "<town><voices>"
          "<voice><ID>1</ID><Content><Jap>a</Jap><Chi>b</Chi><Sim>c</Sim></Content>"
          "<ClassType>1</ClassType></voice>"
          "</voices><missions><mission><ID>1</ID><Name><Jap>n</Jap><Chi>N</Chi></Name>"
          "<TextArray><Text><Jap></Jap><Chi></Chi></Text><Text><Jap>j</Jap><Chi>second</Chi>"
          "</Text></TextArray>"
          "<EffectTextArray><EffectText><Chi>e</Chi></EffectText></EffectTextArray>"
          "<SweetsNumArray><SweetsNum></SweetsNum><SweetsNum>4~6,9</SweetsNum></SweetsNumArray>"
          "<EffectArray><Effect><EffectType></EffectType><EffectValue></EffectValue></Effect>"
          "<Effect><EffectType>speed</EffectType><EffectValue>2.5</EffectValue></Effect>"
          "</EffectArray></mission></missions></town>");
    // Under this locale the Chi elements are read, so the voice says "b" rather than "a" or "c".
    Language::setDeviceLocale("zh", "TW");
    startOnWrittenFiles();
    const VoiceManager& voices = *scene().myVoiceManager;
    ASSERT_EQ(voices.getVoiceCount(), 1);
    EXPECT_EQ(voices.getVoiceByID(1)->getContent(), "b");
    const Mission* mission = voices.getMissionByID(1);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->getName(), "N");
    EXPECT_EQ(mission->getTextCount(), 1);
    EXPECT_EQ(mission->getText(0), "second");
    EXPECT_EQ(mission->getEffectTexts(), std::vector<std::string>{"e"});
    ASSERT_EQ(mission->getSweetsNums().size(), 1u);
    EXPECT_EQ(mission->getSweetsNums()[0], (std::vector<int>{4, 5, 6, 9}));
    EXPECT_EQ(mission->getEffectType(0), "speed");
    EXPECT_FLOAT_EQ(mission->getEffectValue(0), 2.5f);
}

TEST_F(CatalogFiles, ShortVoiceCatalogsDrawOnlyWhatExists) {
    write("voice.xml",
          "<town><voices>"
          "<voice><ID>1</ID><Content><Jap>a</Jap></Content><ClassType>1</ClassType></voice>"
          "<voice><ID>2</ID><Content><Jap>b</Jap></Content><ClassType>1</ClassType></voice>"
          "</voices><missions/></town>");
    startOnWrittenFiles();
    VoiceManager& voices = *scene().myVoiceManager;
    // The scripted 100 points far past the two voices in the catalog. The draw must still come
    // back with a voice, as the results below are used without a null check.
    script({100, 0});  // position 101 is empty
    EXPECT_EQ(voices.getRandomVoice()->getID(), 1);
    EXPECT_EQ(voices.getRandomVoice()->getID(), 2);
    EXPECT_EQ(voices.getRandomVoiceExceptTownMenu()->getID(), 1);
}

TEST_F(CatalogFiles, RecipesAndBookListsDropEmptyPieces) {
    // Entries are taken by being elements, not by their tag, so both product and item count while
    // the XML comment does not. The fields also test loose numbers: " 4" reads as 4 and "12abc" as
    // 12, and the gap in "3,,1" leaves two materials.
    write("product.xml",
          "<products><product><ID>1</ID><Method>2</Method><Material>3,,1</Material>"
          "<SideProduct>0</SideProduct><price>77</price><Name><Jap>x</Jap></Name></product>"
          "<!-- a comment is no entry --><item><ID>2</ID><Method> 4</Method>"
          "<Material>12</Material><price>12abc</price></item></products>");
    write("store.xml",
          "<store><books><book><ID>1</ID><GetRecipe>5,,6,</GetRecipe><Price>10</Price>"
          "</book></books><tools><tool><ID>1</ID><Price>-3</Price></tool></tools></store>");
    // Both catalogs have to be on disk by now, since this one restart reads them together.
    startOnWrittenFiles();
    const DessertManager& sweets = *scene().myDessertManager;
    ASSERT_EQ(sweets.getCount(), 2);
    EXPECT_EQ(sweets.getDessertByID(1)->myMaterials, (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(sweets.getCostByID(1), 77);
    EXPECT_EQ(sweets.getName(1), "x");
    EXPECT_EQ(sweets.getDesc(1), "") << "a missing field reads as empty";
    EXPECT_EQ(sweets.getCostByID(2), 12) << "leading digits";
    EXPECT_EQ(sweets.getCookMethodID(2), 4);
    // The arguments are three ingredient slots and the cooking method. The slots hold 1, empty and
    // 3 while the file lists 3 before 1, so neither the order nor a 0 between them may matter.
    EXPECT_EQ(scene().myCombination->getCombination(1, 0, 3, 2), 1);
    EXPECT_EQ(scene().myCombination->getCombination(12, 0, 0, 4), 2);

    const StoreManager& store = *scene().myStoreManager;
    ASSERT_EQ(store.getBookCount(), 1);
    EXPECT_EQ(store.getBookByID(1)->myRecipes, (std::vector<std::string>{"5", "6"}));
    // Sweet 6 stands behind an empty piece in the list "5,,6," and must still lead to its book.
    EXPECT_EQ(store.getBookIDWithSweetID(6), 1);
    EXPECT_EQ(store.getToolPriceByID(1), 0) << "a negative price reads as 0";
    EXPECT_EQ(store.getBookStatusByID(1), 1) << "book 1 is on sale from the start";
}

TEST_F(CatalogFiles, IngredientsComeFromTheLanguagesBlock) {
    const std::string mat =
        "<mat><ID>1</ID><Name>%s</Name><FarmCategory>2</FarmCategory><Desc>d</Desc>"
        "<Level>1</Level><Price>5</Price><DiscountPrice>4</DiscountPrice>"
        "<HintName>h</HintName><Rate>3</Rate></mat>";
    // Builds one language block around the same ingredient with its own name. The 2 is the length
    // of the "%s" that is replaced.
    const auto block = [&mat](const std::string& tag, const std::string& name) {
        std::string text = mat;
        text.replace(text.find("%s"), 2, name);
        return "<" + tag + ">" + text + "</" + tag + ">";
    };
    // The middle block has a different tag on purpose: blocks are counted by position, so zh/TW
    // takes the second element whatever it is called, and zh/CN the third.
    write("mat.xml",
          "<mats>" + block("lang", "ja") + block("other", "tw") + block("lang", "cn") + "</mats>");
    Language::setDeviceLocale("zh", "TW");
    startOnWrittenFiles();
    EXPECT_EQ(scene().myMatManager->getNameByID(1), "tw") << "any element is the next block";
    Language::setDeviceLocale("zh", "CN");
    // The new locale needs another restart, which reads the catalog again and picks the other
    // block.
    restartScene();
    EXPECT_EQ(scene().myMatManager->getNameByID(1), "cn");
    EXPECT_EQ(scene().myMatManager->getMatByID(1)->myRate, 3);
}

// An entry whose ID reads as 0 (damaged, or not a number) is no ingredient: 0 is an empty slot.
TEST_F(CatalogFiles, AnIngredientWithoutAnIdIsNoIngredient) {
    const std::string entry =
        "<mat><ID>x</ID><Name>n</Name><FarmCategory>2</FarmCategory><Desc>d</Desc>"
        "<Level>1</Level><Price>5</Price><DiscountPrice>4</DiscountPrice>"
        "<HintName>h</HintName><Rate>3</Rate></mat>";
    write("mat.xml", "<mats><lang>" + entry + "</lang></mats>");
    startOnWrittenFiles();
    // The file's single entry has the ID "x", which reads as 0. If it were stored under that
    // number, an empty slot would suddenly have a name and a price.
    EXPECT_EQ(scene().myMatManager->getMatByID(0), nullptr);
    EXPECT_EQ(scene().myMatManager->getNameByID(0), "");
}

}  // namespace
