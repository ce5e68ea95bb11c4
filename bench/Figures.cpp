/*
 * Gathers ready-made text cells during the run and prints them as Markdown tables at the end.
 * Sections, rows and columns come into being when first named and keep that order, so the order of
 * the calls decides the layout. Numbers are turned into text by the formatting helpers before they
 * are stored; the table itself only pads and joins. The store is one list for the process.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace pc::bench {
namespace {

struct Section {
    std::string name;
    std::vector<std::string> columns;
    // A vector keeps the rows in the order they were first set; the cells can be a sorted map,
    // because their order is taken from the columns.
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> rows;
    std::vector<std::string> notes;
};

std::vector<Section>& Sections() {
    static std::vector<Section> s;
    return s;
}

// Makes the section when it is not there yet. Adding a section can move the others in memory, so
// the reference must not be kept past the next call.
Section& Find(const std::string& name) {
    for (auto& s : Sections())
        if (s.name == name) return s;
    Sections().push_back({name, {}, {}, {}});
    return Sections().back();
}

}  // namespace

void Figures::Put(const std::string& section, const std::string& row, const std::string& column, std::string text) {
    Section& s = Find(section);
    if (std::find(s.columns.begin(), s.columns.end(), column) == s.columns.end()) s.columns.push_back(column);
    for (auto& [name, cells] : s.rows)
        if (name == row) {
            // A repeated Put replaces the cell, so a benchmark can report again as more results
            // come in.
            cells[column] = std::move(text);
            return;
        }
    s.rows.push_back({row, {{column, std::move(text)}}});
}

// Leaves columns that exist where they are, so it has to come before the first Put to set the
// order. A column named here is printed even if no row fills it, with "-" in its cells.
void Figures::Columns(const std::string& section, const std::vector<std::string>& columns) {
    Section& s = Find(section);
    for (const auto& c : columns)
        if (std::find(s.columns.begin(), s.columns.end(), c) == s.columns.end()) s.columns.push_back(c);
}

void Figures::Note(const std::string& section, std::string text) { Find(section).notes.push_back(std::move(text)); }

std::string Figures::Table() {
    std::ostringstream out;
    for (const Section& s : Sections()) {
        out << "\n## " << s.name << "\n\n";
        if (!s.rows.empty()) {
            std::vector<std::string> header{""};
            header.insert(header.end(), s.columns.begin(), s.columns.end());
            std::vector<std::vector<std::string>> lines{header};
            for (const auto& [name, cells] : s.rows) {
                std::vector<std::string> line{name};
                for (const auto& c : s.columns) {
                    auto it = cells.find(c);
                    line.push_back(it == cells.end() ? "-" : it->second);
                }
                lines.push_back(line);
            }
            // At least three wide, for the dashes of the rule under the header. Each line has one
            // entry per header entry, so the index stays in range.
            std::vector<std::size_t> width(header.size(), 3);
            for (const auto& l : lines)
                for (std::size_t i = 0; i < l.size(); ++i) width[i] = std::max(width[i], l[i].size());
            auto print = [&](const std::vector<std::string>& l) {
                out << "|";
                for (std::size_t i = 0; i < l.size(); ++i)
                    out << " " << l[i] << std::string(width[i] - l[i].size(), ' ') << " |";
                out << "\n";
            };
            print(lines[0]);
            out << "|";
            // Two more dashes than the width cover the spaces on both sides of a cell.
            for (std::size_t w : width) out << std::string(w + 2, '-') << "|";
            out << "\n";
            for (std::size_t i = 1; i < lines.size(); ++i) print(lines[i]);
        }
        if (!s.notes.empty()) out << "\n";
        for (const auto& n : s.notes) out << "- " << n << "\n";
    }
    return out.str();
}

std::string Figures::Ms(double seconds, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f ms", decimals, seconds * 1000);
    return buf;
}

std::string Figures::Us(double seconds) {
    char buf[48];
    // One decimal below a millisecond, none from there on: 0.00085 s gives "850.0 us", 0.0123 s
    // gives "12300 us".
    std::snprintf(buf, sizeof buf, seconds < 1e-3 ? "%.1f us" : "%.0f us", seconds * 1e6);
    return buf;
}

std::string Figures::Ratio(double ours, double floor) {
    // A floor of zero, as with no samples, has no ratio.
    if (floor <= 0) return "-";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1fx", ours / floor);
    return buf;
}

std::string Figures::Kb(long kb) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f MB", double(kb) / 1024.0);
    return buf;
}

}  // namespace pc::bench
