#pragma once
// A note with an "Undo" button for ten seconds of play after an action that can be taken back
// (help's reset of the shop window). It lies with the two-second notes over the screens and
// their panels, under the platform's dialogs, and stays while the player moves between
// screens. A touch on the note is its own (nothing beneath it reacts); touches elsewhere pass.
// The button runs the undo once and closes the note; the note also closes, without undoing,
// after ten seconds or as soon as the undo is no longer possible. A newer note replaces it.

#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class MenuItem;
}

class UndoNote : public engine::Node {
public:
    static constexpr float SECONDS = 10.0f;
    static constexpr const char* NAME = "undoNote";

    using Undo = std::function<void()>;
    using Possible = std::function<bool()>;

    // Shows the note in the running scene (nothing without one). `undo` runs for a press of
    // the button while `stillPossible` holds; `stillPossible` is asked every frame.
    static UndoNote* show(const std::string& text, const std::string& buttonText, Undo undo,
                          Possible stillPossible);
    // The note shown now, or nullptr.
    static UndoNote* current();

    engine::MenuItem* getButton() const { return myButton; }
    float getSecondsLeft() const { return SECONDS - myElapsed; }
    // The upper edge of the note's plate, in design points.
    float getTop() const { return myTop; }
    void update(float dt) override;
    void describe(engine::NodeDescription& out) const override;

private:
    UndoNote() = default;
    bool build(const std::string& text, const std::string& buttonText);
    void press();
    void close();

    Undo myUndo;
    Possible myStillPossible;
    std::string myText;
    float myElapsed = 0.0f;
    float myTop = 0.0f;
    engine::MenuItem* myButton = nullptr;
};
