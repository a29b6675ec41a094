/*
 * Turns the Markdown tables of the sheet into maps in one pass over its lines. A "## " heading
 * sets the section, the first text row of a table names it by its first cell, and a row whose
 * first cell is a number is stored if section and table are both known. The parse runs at the
 * first get().
 */
#include "BalanceSheet.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "ContentCatalog.h"

namespace {

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::stringstream stream(row);
    std::string cell;
    std::getline(stream, cell, '|');  // before the first bar
    while (std::getline(stream, cell, '|')) {
        const size_t first = cell.find_first_not_of(' ');
        const size_t last = cell.find_last_not_of(' ');
        out.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    // Spaces after the closing bar read as one more, empty cell, dropped here. A blank last column
    // goes the same way and leaves the row one cell shorter.
    if (!out.empty() && out.back().empty()) {
        out.pop_back();
    }
    return out;
}

// "1,000" → 1000; -1 when the cell is not a number.
int number(const std::string& cell) {
    std::string digits;
    for (char c : cell) {
        if (c != ',') {
            digits += c;
        }
    }
    // A sign or decimal point also gives -1: "1.5" is not a number here.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    return std::atoi(digits.c_str());
}

}  // namespace

const BalanceSheet& BalanceSheet::get() {
    static const BalanceSheet sheet;
    return sheet;
}

BalanceSheet::BalanceSheet() {
    const std::string text =
        ContentCatalog::readFile(ContentCatalog::sourcePath("docs/balance.md"));
    loaded = !text.empty();
    std::stringstream lines(text);
    std::string line;
    std::string section;
    std::string table;  // first header cell of the table being read
    while (std::getline(lines, line)) {
        if (line.rfind("## ", 0) == 0) {
            section = line.substr(3);
            table.clear();
            continue;
        }
        if (line.rfind("|", 0) != 0) {
            table.clear();
            continue;
        }
        const std::vector<std::string> row = cells(line);
        if (row.empty()) {
            continue;
        }
        const int id = number(row[0]);
        if (id < 0) {
            // Later text rows keep the first name, and the dashed rule under the header never
            // becomes one.
            if (table.empty() && row[0].find("---") == std::string::npos) {
                table = row[0];
            }
            continue;
        }
        if (section == "Sweet prices" && table == "Method" && row.size() >= 3) {
            markups[id] = std::strtod(row[2].c_str(), nullptr);
        } else if (section == "Books and tools" && table == "Book" && row.size() >= 3) {
            books[id] = {number(row[1]), number(row[2])};
        } else if (section == "Books and tools" && table == "Tool" && row.size() >= 3) {
            tools[id] = {number(row[1]), number(row[2])};
        }
    }
}
