/*
 * Cuts comma-joined text into pieces and builds such text from integers; reading a number is
 * handed to CatalogReader, so lists and catalogs share one parser.
 */
#include "shop/ListText.h"

#include "frame/CatalogReader.h"

std::vector<std::string> ListText::split(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // For "1,2" the last piece ends at 3, `start` becomes 4 and the loop stops.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        if (comma > start) {
            pieces.push_back(text.substr(start, comma - start));
        }
        start = comma + 1;
    }
    return pieces;
}

int ListText::toInt(const std::string& text) { return CatalogReader::parseInt(text); }

std::string ListText::join(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(values[i]);
    }
    return text;
}
