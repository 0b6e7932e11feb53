// How fast the memory in use after each "Puss ut" grows with use: a straight line fitted to the
// figures so that one odd figure does not tilt it. Standard library only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace soak {

struct MemoryAt {
  long action;  // counted from 1
  double mb;    // in use right after that action
};

// The slope in MB per 1,000 actions of the line through `points` by Theil and Sen: the median of
// the slopes between every two of them. A clear that comes while a long text still stands on the
// clipboard lifts one figure, which tilts a least-squares line but moves this median little.
// 0 for fewer than two points at different actions. Points in the order of their actions.
inline double MbPerThousandActions(const std::vector<MemoryAt>& points) {
  // Every pair of a few hundred points is plenty, and keeps a long run's fit quick.
  constexpr std::size_t kMostPoints = 500;
  const std::size_t stride = points.size() / kMostPoints + 1;
  std::vector<MemoryAt> used;
  for (std::size_t i = 0; i < points.size(); i += stride) used.push_back(points[i]);
  std::vector<double> slopes;
  for (std::size_t i = 0; i < used.size(); ++i)
    for (std::size_t j = i + 1; j < used.size(); ++j)
      if (used[j].action != used[i].action)
        slopes.push_back((used[j].mb - used[i].mb) * 1000 / (used[j].action - used[i].action));
  if (slopes.empty()) return 0;
  const auto middle = slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2);
  std::nth_element(slopes.begin(), middle, slopes.end());
  return *middle;
}

}  // namespace soak
