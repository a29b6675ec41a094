#pragma once

#include <map>
#include <string>

// One image to draw, expanded from a line of the art description: a file under hd/ or a frame
// of an atlas. Plain data.
struct ImageEntry {
    std::string myKind;
    std::string myPath;   // file path under hd/, or the frame name when myAtlas is set
    std::string myAtlas;  // atlas index path under hd/ ("" for a plain file)
    int myWidth = 0;
    int myHeight = 0;
    int myLanguage = 0;  // 0 Japanese, 1 traditional Chinese, 2 simplified Chinese
    int myNumber = 0;    // member of a numbered series (1-based), 0 when none
    int myLine = 0;      // line of the description, for messages
    std::map<std::string, std::string> myParams;

    std::string param(const std::string& key, const std::string& fallback = "") const {
        auto it = myParams.find(key);
        return it == myParams.end() ? fallback : it->second;
    }
    double number(const std::string& key, double fallback) const {
        auto it = myParams.find(key);
        return it == myParams.end() ? fallback : std::stod(it->second);
    }
};
