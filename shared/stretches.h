#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace lessons {

/// Stretches from a first value to a last, as a description of a curve counts them.
template <class T> using Stretch = std::pair<T, T>;

/// The stretches from left to right, those that overlap or touch joined into one.
template <class T> std::vector<Stretch<T>> joinedStretches(std::vector<Stretch<T>> stretches) {
    std::sort(stretches.begin(), stretches.end());
    std::vector<Stretch<T>> joined;
    for (const Stretch<T>& s : stretches) {
        if (!joined.empty() && s.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, s.second);
        else
            joined.push_back(s);
    }
    return joined;
}

} // namespace lessons
