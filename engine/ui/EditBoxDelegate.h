#pragma once
// What an edit box tells its delegate. Every operation has an empty default, so a delegate
// overrides only what it needs. Calls come on the main thread, from touch handling or from the
// host's keyboard input.

#include <string>

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

}  // namespace engine
