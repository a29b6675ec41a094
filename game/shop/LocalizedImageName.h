#pragma once
// Image names with the language's suffix: "1_Main/btn_town.png" becomes
// "1_Main/btn_town_cht.png" in traditional and "…_chs.png" in simplified Chinese, and stays
// as it is in Japanese and the other languages.

#include <string>

class LocalizedImageName {
public:
    static std::string of(const std::string& path);
};
