#pragma once
// The two text conventions every catalog and saved list share: lists joined by "," and
// integers read by their leading digits.

#include <string>
#include <vector>

class ListText {
public:
    // Cuts at every ","; empty pieces are dropped, so "1,,2" gives two pieces and "" none.
    static std::vector<std::string> split(const std::string& text);
    // Leading whitespace skipped, an optional sign, then digits up to the first non-digit;
    // text without leading digits reads as 0. Values beyond int saturate.
    static int toInt(const std::string& text);
    // Joins with "," between the pieces.
    static std::string join(const std::vector<int>& values);
};
