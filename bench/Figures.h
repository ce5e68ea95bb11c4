#pragma once
#include <string>
#include <utility>
#include <vector>

namespace pc::bench {

/// The figures the benchmarks gather, printed as plain tables at the end of the run: sections of
/// rows, each row a list of (column, text) in the order they were first set.
class Figures {
public:
    static void Put(const std::string& section, const std::string& row, const std::string& column, std::string text);
    /// Fixes the order of a section's columns (others follow in the order they are first set).
    static void Columns(const std::string& section, const std::vector<std::string>& columns);
    static void Note(const std::string& section, std::string text);
    static std::string Table();

    /// Formatting helpers.
    static std::string Ms(double seconds, int decimals = 2);
    static std::string Us(double seconds);
    static std::string Ratio(double ours, double floor);
    static std::string Kb(long kb);
};

}  // namespace pc::bench
