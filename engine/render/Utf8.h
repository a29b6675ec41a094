#pragma once
// UTF-8 ⇄ UTF-32 for text layout. Malformed bytes decode to U+FFFD, one per bad byte.

#include <string>

namespace engine {

class Utf8 {
public:
    static std::u32string decode(const std::string& text);
    static std::string encode(const std::u32string& text);
    static std::string encode(char32_t codepoint);
};

}  // namespace engine
