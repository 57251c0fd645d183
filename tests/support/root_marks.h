#pragma once

// The marks the roots plot draws, found again among the calls of a recording canvas.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/canvas.h"
#include "support/recording_canvas.h"

namespace velk::testing {

using Pixel = std::pair<int, int>;

// Centres of the 9 x 9 crosses drawn in `color`, in drawing order.
inline std::vector<Pixel> Crosses(const RecordingCanvas& canvas, Color color) {
  std::vector<Pixel> centres;
  const auto lines = canvas.Lines();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const auto& a = lines[i];
    const auto& b = lines[i + 1];
    if (a.penColor == color && b.penColor == color && a.x2 - a.x1 == 8 && a.y2 - a.y1 == 8 &&
        b.x1 == a.x1 && b.y1 == a.y2 && b.x2 == a.x2 && b.y2 == a.y1) {
      centres.emplace_back(a.x1 + 4, a.y1 + 4);
      ++i;
    }
  }
  return centres;
}

// An open triangle drawn as three lines tip -> corner -> corner -> tip.
struct Triangle {
  Pixel tip, corner1, corner2;
};

// The triangles drawn in `color`, in drawing order.
inline std::vector<Triangle> Triangles(const RecordingCanvas& canvas, Color color) {
  std::vector<Triangle> triangles;
  const auto lines = canvas.Lines();
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    const auto &a = lines[i], &b = lines[i + 1], &c = lines[i + 2];
    if (a.penColor == color && b.penColor == color && c.penColor == color && a.x2 == b.x1 &&
        a.y2 == b.y1 && b.x2 == c.x1 && b.y2 == c.y1 && c.x2 == a.x1 && c.y2 == a.y1) {
      triangles.push_back({{a.x1, a.y1}, {a.x2, a.y2}, {b.x2, b.y2}});
      i += 2;
    }
  }
  return triangles;
}

inline std::vector<Pixel> Tips(const std::vector<Triangle>& triangles) {
  std::vector<Pixel> tips;
  for (const Triangle& t : triangles) tips.push_back(t.tip);
  return tips;
}

}  // namespace velk::testing
