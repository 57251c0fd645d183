#pragma once

#include <vector>

#include "response/partial_fractions.h"

namespace velk {

// A response searched over 0..length (seconds, or samples of a digital design) for its extremes,
// its level crossings and its last exit from a band, with what lies between the points it is
// evaluated at proven rather than sampled. On a stretch [a, b] the response lies within
// (b - a)²/8·M of the chord between its ends, M a bound of its second derivative there (each
// term's coefficients in magnitude, its decay taken at the nearer end), so a stretch whose chord
// with that margin cannot hold what is looked for is passed over and any other is halved until it
// is decided; a crossing and an extreme are then refined by bisection, on the response or on its
// slope. A digital response is searched on the smooth function through its samples: each term
// c·C(n, k)·p^(n-k) is a polynomial in n times e^(n·ln p), so the same margins hold; stretches
// of a few samples, and the first samples where the terms at z = 0 still count, are read sample
// by sample. Where the terms cancel so much that the bound is useless (a Bessel low-pass of high
// order), a search halves at most a fixed number of stretches and decides the rest by their ends.
class ResponseSearch {
 public:
  // `length` > 0; a digital response's is a whole number of samples.
  ResponseSearch(const PartialFractions& response, long double length);

  struct Point {
    long double time = 0;
    long double value = 0;
  };

  // The largest value (direction +1) or the smallest (-1), and where it is.
  Point Extreme(int direction) const;

  // The first time the response reaches `level` or more; for a digital response the first such
  // sample. NaN when it does not within the length.
  long double FirstReaching(long double level) const;

  // The time from which the response stays within centre ± band: where it leaves the band for
  // the last time (for a digital response the sample after the last one outside); 0 when it
  // never leaves it, NaN when it is still outside at the end of the length.
  long double SettledFrom(long double centre, long double band) const;

 private:
  long double At(long double t) const;
  long double Time(std::size_t i) const { return static_cast<long double>(i) * step_; }
  // The chord margin of [a, b] within grid interval `interval`.
  long double Margin(std::size_t interval, long double a, long double b) const;
  // Whether [a, b] is read sample by sample.
  bool ReadBySample(long double a, long double b) const;
  std::vector<Point> Samples(long double a, long double b) const;

  void ImproveExtreme(int direction, std::size_t interval, Point a, Point b, int depth, Point& best,
                      int& budget) const;
  long double FirstReachingIn(long double level, std::size_t interval, Point a, Point b,
                              int depth) const;
  long double LastExitIn(long double centre, long double band, std::size_t interval, Point a,
                         Point b, int depth) const;
  Point Polished(int direction, Point best) const;

  PartialFractions response_;
  PartialFractions slope_;      // continuous: the response's time derivative
  PartialFractions curvature_;  // the second derivative of the smooth form
  bool digital_ = false;
  long double exactBelow_ = 0;  // digital: samples read one by one below this
  long double step_ = 0;
  long double scale_ = 0;                    // the largest magnitude on the grid
  std::vector<long double> values_;          // at the grid points i·step_
  std::vector<long double> blockCurvature_;  // a bound of |curvature| over each block of the grid
  mutable int budget_ = 0;                   // stretches one search may still halve
};

}  // namespace velk
