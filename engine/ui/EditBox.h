#pragma once
// A one-line text field of a given size on a nine-slice background image.
//
// Focus: a tap that begins and ends inside the visible box focuses it (editing begins); a touch
// that begins outside the focused box, the return key, or focusing another box ends editing.
// A box that leaves the running scene loses its focus without telling its delegate (which is
// often the screen being taken down).
// At most one box is focused; `getFocused()` gives it to the host, which routes the keyboard
// (window) or the `text` command (control mode) into it with `insertText`, `deleteBackward`
// and `sendReturn`.
// Input: every character typed is taken, up to `maxLength` characters (UTF-8 code points; 0 =
// no limit). The input mode only says which keyboard suits the field (a phone shows a number
// pad for numeric mode, a desktop keyboard types anything): a field that needs digits checks
// its text itself. `setText` sets the text as given.
// Delegate: not owned; it must outlive the box or be cleared.

#include <string>

#include "engine/core/Node.h"

namespace engine {

class EditBoxDelegate;
class EventListenerTouchOneByOne;
class Event;
class Label;
class Scale9Sprite;
class Touch;

enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
enum class KeyboardReturnType { Default, Done, Send, Search, Go };

class EditBox : public Node {
public:
    // `backgroundImage` is the nine-slice image (an asset path); the box is `size` big.
    static EditBox* create(const Size& size, const std::string& backgroundImage);
    ~EditBox() override;

    static EditBox* getFocused();

    void setText(const std::string& text);
    const std::string& getText() const { return myText; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return myPlaceHolder; }
    void setFont(const std::string& fontFile, float fontSize);
    void setFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color3B& color);

    void setInputMode(EditBoxInputMode mode) { myInputMode = mode; }
    EditBoxInputMode getInputMode() const { return myInputMode; }
    void setMaxLength(int maxLength) { myMaxLength = maxLength < 0 ? 0 : maxLength; }
    int getMaxLength() const { return myMaxLength; }
    void setReturnType(KeyboardReturnType type) { myReturnType = type; }
    KeyboardReturnType getReturnType() const { return myReturnType; }
    void setDelegate(EditBoxDelegate* delegate) { myDelegate = delegate; }
    EditBoxDelegate* getDelegate() const { return myDelegate; }

    // Focus by code, as a tap does.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return getFocused() == this; }
    // A touch that began inside the box is still down.
    bool isPressed() const { return myPressed; }

    // Keyboard input while focused (ignored otherwise). Returns whether the text changed.
    bool insertText(const std::string& utf8);
    bool deleteBackward();
    // The return key: editing ends, then the delegate hears the return.
    void sendReturn();

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;
    void describe(NodeDescription& out) const override;

private:
    EditBox() = default;
    bool initWithSize(const Size& size, const std::string& backgroundImage);
    void registerListener();
    bool containsTouch(const Touch* touch) const;
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void changeText(std::string text);
    void refreshLabels();
    void layoutLabels();

    std::string myText;
    std::string myPlaceHolder;
    EditBoxInputMode myInputMode = EditBoxInputMode::Any;
    KeyboardReturnType myReturnType = KeyboardReturnType::Default;
    int myMaxLength = 0;
    EditBoxDelegate* myDelegate = nullptr;
    bool myPressed = false;
    Scale9Sprite* myBackground = nullptr;  // children, owned by the tree
    Label* myTextLabel = nullptr;
    Label* myPlaceHolderLabel = nullptr;
    Ptr<EventListenerTouchOneByOne> myListener;
};

}  // namespace engine
