#pragma once
// The small language choice: English, 日本語, 繁體中文 and 简体中文, each written in its own
// language and font, on a frame over the dimmed screen. It owns every touch while it is shown.
//
// On the first start (`FirstStart`) it has no way out but a choice, and `onChosen` gets the
// edition at once: the caller applies it before anything of the game is built. From the
// office (`Change`) it has a close button and marks the language in force; choosing it again
// just closes, choosing another saves it for the next start and says so, in the chosen
// language, over an OK button that closes the panel. Either way the panel calls `onClosed`
// once and leaves the removal to its owner.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Ref;
class Sprite;
}  // namespace engine

class LanguageChoicePanel : public engine::Layer {
public:
    enum class Use { FirstStart, Change };
    static constexpr int CHOICES = 4;

    static LanguageChoicePanel* create(Use use,
                                       const std::function<void(const std::string&)>& onChosen,
                                       const std::function<void()>& onClosed);

    // The editions in the order of the buttons, and how each is written and drawn.
    static const std::array<const char*, CHOICES>& editions();
    static const char* nameOf(const std::string& edition);
    static std::string fontOf(const std::string& edition);
    // "English from the next start." in the edition's own language.
    static const char* nextStartNote(const std::string& edition);

    void choose(int index);
    void closeBtnCallback(engine::Ref* sender);
    void okBtnCallback(engine::Ref* sender);

    bool isClosed() const { return myClosed; }
    engine::MenuItem* getChoiceButton(int index) const { return myChoices.at(index); }
    engine::MenuItem* getCloseButton() const { return myCloseButton; }
    engine::MenuItem* getOkButton() const { return myOkButton; }
    engine::Label* getNote() const { return myNote; }

protected:
    LanguageChoicePanel() = default;

private:
    bool initWith(Use use, const std::function<void(const std::string&)>& onChosen,
                  const std::function<void()>& onClosed);
    void close();

    Use myUse = Use::FirstStart;
    std::function<void(const std::string&)> myOnChosen;
    std::function<void()> myOnClosed;
    bool myClosed = false;
    engine::Sprite* myFrame = nullptr;
    engine::Menu* myChoiceMenu = nullptr;
    std::array<engine::MenuItem*, CHOICES> myChoices{};
    engine::MenuItem* myCloseButton = nullptr;
    engine::MenuItem* myOkButton = nullptr;
    engine::Label* myNote = nullptr;
};
