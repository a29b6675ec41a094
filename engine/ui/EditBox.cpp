/*
 * Implements the text field as a node with a background and two labels, one for the text and one
 * for the placeholder, of which one is visible at a time. A file-wide pointer names the focused
 * box; touches move the focus, and keyboard input is ignored by a box that isn't focused. Typed
 * edits go through changeText(), which stores the text, refreshes the labels and then tells the
 * delegate, whereas setText() changes the text without telling it.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EditBoxDelegate.h"

namespace engine {
namespace {

EditBox* gFocused = nullptr;  // not retained: the box clears it when it leaves or dies

constexpr float kPadding = 10.0f;

}  // namespace

// The box is autoreleased, so a caller that wants to keep it must add it to a parent or retain it.
EditBox* EditBox::create(const Size& size, const std::string& backgroundImage) {
    auto* box = new EditBox();
    if (!box->initWithSize(size, backgroundImage)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox::~EditBox() {
    if (gFocused == this)
        gFocused = nullptr;
}

EditBox* EditBox::getFocused() {
    return gFocused;
}

bool EditBox::initWithSize(const Size& size, const std::string& backgroundImage) {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    myBackground = Scale9Sprite::create(backgroundImage);
    // The box works without its background image, but a missing label makes the initialisation
    // fail.
    if (myBackground) {
        myBackground->setAnchorPoint(Vec2::ZERO);
        addChild(myBackground, 0);
    }
    // Half the height, but at least 12: a box 60 high gets size 30, one 20 high gets 12 rather
    // than 10.
    const float fontSize = std::max(12.0f, size.height / 2.0f);
    myTextLabel = Label::createWithSystemFont("", "", fontSize);
    myPlaceHolderLabel = Label::createWithSystemFont("", "", fontSize);
    for (Label* label : {myTextLabel, myPlaceHolderLabel}) {
        if (!label)
            return false;
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        addChild(label, 1);
    }
    myTextLabel->setColor(Color3B::BLACK);
    myPlaceHolderLabel->setColor(Color3B(128, 128, 128));
    // Comes after the children are created, because this call also sizes the background and
    // positions the labels.
    setContentSize(size);

    myListener = EventListenerTouchOneByOne::create();
    myListener->setSwallowTouches(true);
    myListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    myListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    myListener->onTouchCancelled = [this](Touch*, Event*) { myPressed = false; };
    registerListener();
    refreshLabels();
    return true;
}

// Called both at initialisation and on entering a scene, so the check keeps the listener from
// being added twice.
void EditBox::registerListener() {
    if (myListener && !myListener->isRegistered()) {
        Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            myListener.get(), this);
    }
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (myBackground)
        myBackground->setPreferredSize(size);
    layoutLabels();
}

void EditBox::layoutLabels() {
    const Size& size = getContentSize();
    for (Label* label : {myTextLabel, myPlaceHolderLabel}) {
        if (!label)
            continue;
        label->setPosition(kPadding, size.height / 2.0f);
    }
}

void EditBox::onEnter() {
    // Cleanup (removal from a parent) drops the listener; a box added again listens again.
    registerListener();
    Node::onEnter();
}

// Also forgets a press in progress, so isPressed() doesn't stay true for a box that has left the
// scene.
void EditBox::onExit() {
    myPressed = false;
    // Silently: the delegate is often the screen being torn down around this box.
    if (gFocused == this)
        gFocused = nullptr;
    Node::onExit();
}

void EditBox::describe(NodeDescription& out) const {
    Node::describe(out);
    out.kind = "EditBox";
    out.text = myText;
}

void EditBox::setText(const std::string& text) {
    myText = text;
    refreshLabels();
}

void EditBox::setPlaceHolder(const std::string& text) {
    myPlaceHolder = text;
    refreshLabels();
}

// Creates both new labels before removing the old ones, so a font that fails to load leaves the
// box unchanged.
void EditBox::setFont(const std::string& fontFile, float fontSize) {
    Label* text = Label::createWithTTF(myText, fontFile, fontSize);
    Label* placeHolder = Label::createWithTTF(myPlaceHolder, fontFile, fontSize);
    if (!text || !placeHolder)
        return;
    // The colours must be copied before removeChild(), which may free the old labels.
    text->setColor(myTextLabel->getColor());
    placeHolder->setColor(myPlaceHolderLabel->getColor());
    removeChild(myTextLabel);
    removeChild(myPlaceHolderLabel);
    myTextLabel = text;
    myPlaceHolderLabel = placeHolder;
    for (Label* label : {myTextLabel, myPlaceHolderLabel}) {
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        addChild(label, 1);
    }
    layoutLabels();
    refreshLabels();
}

void EditBox::setFontColor(const Color3B& color) {
    myTextLabel->setColor(color);
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    myPlaceHolderLabel->setColor(color);
}

void EditBox::refreshLabels() {
    myTextLabel->setString(myText);
    myPlaceHolderLabel->setString(myPlaceHolder);
    myTextLabel->setVisible(!myText.empty());
    myPlaceHolderLabel->setVisible(myText.empty());
}

// The previously focused box is closed first, so its delegate hears the end of editing before this
// one hears the beginning. Opening a box that already has the focus sends no second notice.
void EditBox::openKeyboard() {
    if (gFocused == this)
        return;
    if (gFocused)
        gFocused->closeKeyboard();
    gFocused = this;
    if (myDelegate)
        myDelegate->editBoxEditingDidBegin(this);
}

// The focus is cleared before the delegate is called, so isEditing() is already false there and a
// nested call returns at once.
void EditBox::closeKeyboard() {
    if (gFocused != this)
        return;
    gFocused = nullptr;
    if (myDelegate)
        myDelegate->editBoxEditingDidEnd(this);
}

// Counts code points, not bytes, and keeps the part that fits. With a limit of 5 and 3 characters
// present, "a\nbc" adds "ab": the line break is skipped without counting, and "c" meets 3 + 2 >=
// 5. Text already over the limit, which setText() allows, takes nothing more.
bool EditBox::insertText(const std::string& utf8) {
    if (gFocused != this)
        return false;
    std::u32string current = Utf8::decode(myText);
    std::u32string added;
    for (char32_t c : Utf8::decode(utf8)) {
        if (c == U'\n' || c == U'\r')
            continue;  // one line: the host sends return separately
        if (myMaxLength > 0 && current.size() + added.size() >= static_cast<size_t>(myMaxLength)) {
            break;
        }
        added.push_back(c);
    }
    if (added.empty())
        return false;
    changeText(Utf8::encode(current + added));
    return true;
}

// Removes one whole code point, so a character of several UTF-8 bytes is never cut in half.
bool EditBox::deleteBackward() {
    if (gFocused != this || myText.empty())
        return false;
    std::u32string current = Utf8::decode(myText);
    current.pop_back();
    changeText(Utf8::encode(current));
    return true;
}

void EditBox::sendReturn() {
    if (gFocused != this)
        return;
    Ptr<EditBox> keep(this);  // a delegate may remove the box
    closeKeyboard();
    if (myDelegate)
        myDelegate->editBoxReturn(this);
}

void EditBox::changeText(std::string text) {
    myText = std::move(text);
    refreshLabels();
    if (myDelegate)
        myDelegate->editBoxTextChanged(this, myText);
}

bool EditBox::containsTouch(const Touch* touch) const {
    return getWorldBoundingBox().containsPoint(touch->getLocation());
}

// Returning false leaves a touch outside the box to other listeners, even when it has just ended
// the editing here.
bool EditBox::onTouchBegan(Touch* touch, Event* /*event*/) {
    if (!containsTouch(touch)) {
        // A touch elsewhere ends editing, as tapping away closes a phone's keyboard.
        if (gFocused == this)
            closeKeyboard();
        return false;
    }
    myPressed = true;
    return true;
}

// The release must be inside the box too, so sliding off before letting go doesn't focus it.
void EditBox::onTouchEnded(Touch* touch, Event* /*event*/) {
    myPressed = false;
    if (containsTouch(touch))
        openKeyboard();
}

}  // namespace engine
