#pragma once
// The list frame that the office's panels (help, the made-sweets file) lie in, drawn at the
// size their layouts are made for: 600 × 820, or 600 × 640 for the shorter image. The shared
// list frame images are shorter (the kitchen's lists end above the footer), so they are drawn
// as nine-slice images whose middle stretches.

namespace engine {
class Scale9Sprite;
}

class OfficeFrame {
public:
    static constexpr float WIDTH = 600.0f;
    static constexpr float TALL_HEIGHT = 820.0f;
    static constexpr float SHORT_HEIGHT = 640.0f;

    // "7_foodstuff_list/frame_list.png" at 600 × 820, or with `shortImage`
    // "7_foodstuff_list/frame_list_4s.png" at 600 × 640.
    static engine::Scale9Sprite* create(bool shortImage);
};
