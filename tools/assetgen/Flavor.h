#pragma once

#include <string>

#include "Color.h"

// The colour an ingredient lends to a picture, recognised from its Japanese name (the catalog's
// first language block), with a fallback by category and ID when the name says nothing.
struct Flavor {
    Color myColor;
    std::string myKind;  // a shape hint for ingredient pictures ("berry", "bottle", ...), may be ""

    static Flavor of(const std::string& japaneseName, int category, int id);
};
