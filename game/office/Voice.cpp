/*
 * Creates autoreleased voices and sets their three fields in one call.
 */
#include "office/Voice.h"

Voice* Voice::create() {
    return engine::makeAutoreleased<Voice>();
}

void Voice::setVoice(int id, const std::string& content, int classType) {
    myID = id;
    myContent = content;
    myClassType = classType;
}
