#pragma once
// One town voice: a remark of the townspeople; class type 2 marks a voice that carries a
// mission.

#include <string>

#include "engine/base/Ref.h"

class Voice : public engine::Ref {
public:
    static constexpr int MISSION_CLASS_TYPE = 2;

    static Voice* create();
    bool init() { return true; }

    void setVoice(int id, const std::string& content, int classType);
    int getID() const { return myID; }
    const std::string& getContent() const { return myContent; }
    int getClassType() const { return myClassType; }
    bool isMissionVoice() const { return myClassType == MISSION_CLASS_TYPE; }

private:
    Voice() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

    int myID = 0;
    std::string myContent;
    int myClassType = 0;
};
