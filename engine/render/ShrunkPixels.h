#pragma once
// An image made smaller by a whole factor, each pixel the average of the `factor` x `factor`
// block it stands for (the blocks along the right and bottom edges may be partial). Colours
// are averaged weighted by their alpha, so the invisible colour of transparent pixels does
// not darken or tint the edges of a shape.
//
// A renderer keeps such a copy of an image that it only ever shows much smaller than its
// pixels (a sweet's 800-pixel picture on a shelf 110 pixels wide): it holds a fraction of the
// pixels, and a box average looks better scaled down than a copy sampled at a few points.

struct SDL_Surface;

namespace engine {

// Pixels across or down after shrinking `pixels` by `factor`.
int shrunkSide(int pixels, int factor);
// A new ARGB8888 surface (the caller frees it) of `source` (ARGB8888) shrunk by `factor`
// (at least 1); nullptr if SDL cannot make one.
SDL_Surface* shrinkPixels(const SDL_Surface* source, int factor);

}  // namespace engine
