/*
 * Builds a modal layer with one button per edition and acts on the tap according to its use. On
 * the first start a tap passes the edition to the owner and ends the panel. From the office a new
 * edition is saved, then the choices give way to a note and an OK button; the edition already due
 * at the next start just closes. The myClosed flag is shared by these paths and lets later taps
 * through to nothing, and the owner's callbacks carry the result out.
 */
#include "frame/LanguageChoicePanel.h"

#include <iterator>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/Language.h"
#include "frame/LanguageChoice.h"
#include "frame/Util.h"

namespace {

constexpr int FRAME_Z = 1;
constexpr float NAME_SIZE = 34.0f;
constexpr float NOTE_SIZE = 28.0f;
constexpr float BUTTON_GAP = 96.0f;
constexpr unsigned char DIM_OPACITY = 160;

// Both states of the button are drawn from the same image, so it looks the same pressed as idle.
engine::MenuItemSprite* imageButton(const std::string& image,
                                    const engine::MenuItem::Callback& callback) {
    return engine::MenuItemSprite::create(engine::Sprite::create(image),
                                          engine::Sprite::create(image), callback);
}

// How each edition is written on its button and what it says of the next start, in its own
// language; any other code reads as English.
struct EditionTexts {
    const char* code;
    const char* name;
    const char* nextStart;
};
// English has to stay the last entry, because textsOf returns the last one for a code it does not
// find.
constexpr EditionTexts EDITION_TEXTS[] = {
    {"ja", "日本語", "次に起動したときから\n日本語になります。"},
    {"zh_TW", "繁體中文", "下次啟動遊戲時\n將改為繁體中文。"},
    {"zh_CN", "简体中文", "下次启动游戏时\n将改为简体中文。"},
    {"en", "English", "The game will be in English\nfrom the next start."},
};

const EditionTexts& textsOf(const std::string& edition) {
    for (const EditionTexts& texts : EDITION_TEXTS) {
        if (edition == texts.code) {
            return texts;
        }
    }
    return EDITION_TEXTS[std::size(EDITION_TEXTS) - 1];
}

}  // namespace

// This order fixes both the place of a button and the index that choose receives, so the two agree
// as long as both read this array. It is independent of the order in EDITION_TEXTS, which is
// searched by code.
const std::array<const char*, LanguageChoicePanel::CHOICES>& LanguageChoicePanel::editions() {
    static const std::array<const char*, CHOICES> codes = {"en", "ja", "zh_TW", "zh_CN"};
    return codes;
}

const char* LanguageChoicePanel::nameOf(const std::string& edition) {
    return textsOf(edition).name;
}

// An unknown code is turned into "en" first: the empty code would otherwise give the device's
// font, while textsOf falls back to the English words.
std::string LanguageChoicePanel::fontOf(const std::string& edition) {
    return Language::getFontNameOfEdition(Language::isEditionCode(edition) ? edition : "en");
}

const char* LanguageChoicePanel::nextStartNote(const std::string& edition) {
    return textsOf(edition).nextStart;
}

// The panel is returned autoreleased, so the caller has to add it to a parent (or retain it) to
// keep it. A failed initWith gives nullptr.
LanguageChoicePanel* LanguageChoicePanel::create(
    Use use, const std::function<void(const std::string&)>& onChosen,
    const std::function<void()>& onClosed) {
    auto* panel = new LanguageChoicePanel();
    if (!panel->initWith(use, onChosen, onClosed)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool LanguageChoicePanel::initWith(Use use, const std::function<void(const std::string&)>& onChosen,
                                   const std::function<void()>& onClosed) {
    if (!engine::Layer::init()) {
        return false;
    }
    myUse = use;
    myOnChosen = onChosen;
    myOnClosed = onClosed;
    setModal(true);
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centreX = Util::POINT_CENTER.x;

    engine::Sprite* dim = engine::Sprite::create("10_Opening/black.png");
    dim->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    dim->setPosition(centreX, 0.0f);
    dim->setScale(visible.width, visible.height);
    dim->setOpacity(DIM_OPACITY);
    addChild(dim, 0);

    myFrame = engine::Sprite::create("Dialog/frame_language.png");
    myFrame->setPosition(centreX, Util::POINT_CENTER.y);
    addChild(myFrame, FRAME_Z);
    const engine::Size frame = myFrame->getContentSize();

    engine::Sprite* globe = engine::Sprite::create("Dialog/icon_language.png");
    globe->setPosition(frame.width / 2.0f, frame.height - 70.0f);
    myFrame->addChild(globe);

    // The next start's edition is marked rather than the running one, so a choice saved earlier in
    // the same session shows as chosen when the panel is opened again.
    const std::string current = LanguageChoice::nextStartEdition();
    myChoiceMenu = engine::Menu::create();
    myChoiceMenu->setPosition(engine::Vec2::ZERO);
    for (int i = 0; i < CHOICES; ++i) {
        const std::string edition = editions()[static_cast<size_t>(i)];
        // From the office the language the next start will have is marked.
        const bool marked = use == Use::Change && edition == current;
        engine::MenuItemSprite* button =
            imageButton(marked ? "Dialog/btn_language_on.png" : "Dialog/btn_language.png",
                        [this, i](engine::Ref*) { choose(i); });
        // Buttons run downwards from the top of the frame: in a frame 600 high the first sits at
        // 430 and the fourth at 600 - 170 - 288 = 142.
        button->setPosition(frame.width / 2.0f,
                            frame.height - 170.0f - BUTTON_GAP * static_cast<float>(i));
        engine::Label* name =
            engine::Label::createWithTTF(nameOf(edition), fontOf(edition), NAME_SIZE);
        name->setColor(engine::Color3B::WHITE);
        const engine::Size size = button->getContentSize();
        name->setPosition(size.width / 2.0f, size.height / 2.0f);
        button->addChild(name, 1);
        myChoiceMenu->addChild(button);
        myChoices[static_cast<size_t>(i)] = button;
    }
    // On the first start there is no close button, and getCloseButton returns nullptr.
    if (use == Use::Change) {
        engine::MenuItemSprite* closeButton = imageButton(
            "Ads/btn_close_off.png", [this](engine::Ref* sender) { closeBtnCallback(sender); });
        const engine::Size size = closeButton->getContentSize();
        closeButton->setPosition(frame.width - size.width / 2.0f - 14.0f,
                                 frame.height - size.height / 2.0f - 14.0f);
        myChoiceMenu->addChild(closeButton);
        myCloseButton = closeButton;
    }
    myFrame->addChild(myChoiceMenu, 2);

    engine::MenuItemSprite* ok =
        imageButton("2_Recipe/btn_ok.png", [this](engine::Ref* sender) { okBtnCallback(sender); });
    ok->setPosition(frame.width / 2.0f, 80.0f);
    // OK has a menu of its own, hidden for now, so that it can be shown at the moment the menu of
    // choices is hidden.
    engine::Menu* okMenu = engine::Menu::create(ok);
    okMenu->setPosition(engine::Vec2::ZERO);
    okMenu->setVisible(false);
    myFrame->addChild(okMenu, 2);
    myOkButton = ok;
    return true;
}

// An index outside the array, or a call after the panel has closed, is ignored without a sound.
void LanguageChoicePanel::choose(int index) {
    if (myClosed || index < 0 || index >= CHOICES) {
        return;
    }
    AudioManager::playTapSound();
    const std::string edition = editions()[static_cast<size_t>(index)];
    if (myUse == Use::FirstStart) {
        // Set before the callbacks run, so a second tap or a call made from inside them cannot
        // choose again. The panel does not hide itself on this path; it stays on screen until its
        // owner removes it.
        myClosed = true;
        if (myOnChosen) {
            myOnChosen(edition);
        }
        if (myOnClosed) {
            myOnClosed();
        }
        return;
    }
    // Compared with the same value that decided the marked button, so tapping the marked one
    // closes without saving or calling onChosen.
    if (edition == LanguageChoice::nextStartEdition()) {
        close();
        return;
    }
    // Saved before onChosen is called, so a callback that reads the saved choice already finds the
    // new one.
    LanguageChoice::save(edition);
    if (myOnChosen) {
        myOnChosen(edition);
    }
    // The close button is in this menu too and disappears with the choices, which leaves OK as the
    // button on show.
    myChoiceMenu->setVisible(false);
    const engine::Size frame = myFrame->getContentSize();
    // The note wraps at the frame's width less 80, so 420 in a frame 500 wide; a height of 0 lets
    // the text take as many lines as it needs.
    myNote = engine::Label::createWithTTF(nextStartNote(edition), fontOf(edition), NOTE_SIZE,
                                          engine::Size(frame.width - 80.0f, 0.0f),
                                          engine::TextHAlignment::CENTER);
    myNote->setColor(engine::Color3B(76, 60, 48));
    myNote->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    myFrame->addChild(myNote, 2);
    // The parent is the menu that initWith hid, not the button itself, which was visible all
    // along.
    myOkButton->getParent()->setVisible(true);
}

void LanguageChoicePanel::closeBtnCallback(engine::Ref* /*sender*/) {
    if (myClosed) {
        return;
    }
    AudioManager::playTapSound();
    close();
}

void LanguageChoicePanel::okBtnCallback(engine::Ref* /*sender*/) {
    if (myClosed) {
        return;
    }
    AudioManager::playTapSound();
    close();
}

// Shared end of both buttons and of choosing the marked edition. The flag is set before onClosed
// runs, and the callers check it, so onClosed is not called twice. The panel is only hidden here,
// not removed from its parent.
void LanguageChoicePanel::close() {
    myClosed = true;
    setVisible(false);
    if (myOnClosed) {
        myOnClosed();
    }
}
