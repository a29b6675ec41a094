#pragma once
// What an English player must never see, read from the running scene: a visible text holding
// a Japanese or Chinese character, or a visible image that is the Japanese (or a Chinese)
// variant of an image that has an English one. One line per fault, naming the node.

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace gallery {

std::vector<std::string> englishFaults(engine::Node* root);

// Whether a UTF-8 text holds a character of Japanese or Chinese writing (kana, ideographs,
// CJK punctuation, full-width forms).
bool holdsCjk(const std::string& text);
// The English variant an image path or frame name would have ("a/b.png" → "a/b_en.png",
// "a/b_cht.png" → "a/b_en.png"), or "" when it names no PNG.
std::string englishVariantOf(const std::string& image);

}  // namespace gallery
