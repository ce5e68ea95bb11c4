#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

namespace pc::bench {

/// Median and 99th percentile of a set of samples (seconds, or anything else).
struct Spread {
    double median = 0;
    double p99 = 0;
    double mean = 0;
    double max = 0;

    static Spread Of(std::vector<double> v) {
        Spread s;
        if (v.empty()) return s;
        std::sort(v.begin(), v.end());
        s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        std::size_t i99 = std::size_t(std::ceil(0.99 * double(v.size()))) - 1;
        s.p99 = v[std::min(i99, v.size() - 1)];
        double sum = 0;
        for (double x : v) sum += x;
        s.mean = sum / double(v.size());
        s.max = v.back();
        return s;
    }
};

}  // namespace pc::bench
