#pragma once

#include <map>
#include <string>
#include <vector>

#include "ImageEntry.h"

// The committed description of the generated art (assets/art/): hd.txt lists the images,
// frames, fonts and sounds of hd/, texts.txt their words in the three languages.
//
// hd.txt, one entry per line:  KIND PATH WxH [KEY=VALUE ...]
//   PATH "a/b.png" is a file; "a/b.plist#c.png" is frame c.png of atlas a/b.plist.
//   "%s" in PATH makes the four language variants ("", "_cht", "_chs", "_en"); "%e" only ""
//   and "_en", for words the Japanese and Chinese games share; "%02d" / "%03d" / "%d"
//   together with range=FIRST..LAST makes a numbered series.
// texts.txt, one text per line:  KEY | Japanese | traditional Chinese | simplified Chinese |
//   English (a single column serves all four); "\n" is a line break; pango markup is allowed.
class ArtDescription {
public:
    // Japanese, traditional Chinese, simplified Chinese, English.
    static constexpr int LANGUAGES = 4;

    bool load(const std::string& artDir, std::string& error);

    const std::vector<ImageEntry>& images() const { return myImages; }
    // Text of a key in a language; a key that is missing yields itself in brackets, and is
    // recorded so the build can fail on it. A key with several columns but no English one
    // yields "[KEY in English]" in English (see hasText).
    std::string text(const std::string& key, int language) const;
    bool hasText(const std::string& key, int language = 0) const;

private:
    bool loadTexts(const std::string& path, std::string& error);
    bool loadImages(const std::string& path, std::string& error);

    std::vector<ImageEntry> myImages;
    std::map<std::string, std::vector<std::string>> myTexts;
};
