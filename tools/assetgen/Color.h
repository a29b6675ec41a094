#pragma once

#include <string>

// A straight (not premultiplied) RGBA colour with channels in 0..1.
struct Color {
    double myR = 0.0;
    double myG = 0.0;
    double myB = 0.0;
    double myA = 1.0;

    // "#rrggbb", "#rrggbbaa" or a palette name (see Color.cpp); unknown text gives magenta so a
    // typo in the art description is visible at once.
    static Color parse(const std::string& text);
    static Color rgb(int r, int g, int b, double a = 1.0);

    // Mixes towards white (amount > 0) or black (amount < 0), amount in -1..1.
    Color shade(double amount) const;
    Color withAlpha(double a) const;
    Color mix(const Color& other, double t) const;
};
