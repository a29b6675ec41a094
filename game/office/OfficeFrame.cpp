/*
 * Picks the frame image and stretches it to the matching height, so image and size cannot be mixed
 * up.
 */
#include "office/OfficeFrame.h"

#include "engine/render/Scale9Sprite.h"

engine::Scale9Sprite* OfficeFrame::create(bool shortImage) {
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(
        shortImage ? "7_foodstuff_list/frame_list_4s.png" : "7_foodstuff_list/frame_list.png");
    frame->setPreferredSize(engine::Size(WIDTH, shortImage ? SHORT_HEIGHT : TALL_HEIGHT));
    return frame;
}
