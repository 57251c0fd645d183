#include "numeric/sort_roots.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace velk {
namespace {

struct SortCase {
  RootOrder order;
  std::vector<long double> re;
  std::vector<long double> im;
  std::vector<long double> sortedRe;
  std::vector<long double> sortedIm;
};

void PrintTo(const SortCase& c, std::ostream* os) {
  *os << (c.order == RootOrder::kRealAscending ? "real ascending" : "imaginary descending");
}

class SortRootsTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortRootsTest, OrdersRootsOneToCountStably) {
  const SortCase& c = GetParam();
  RootSet set;
  const int count = static_cast<int>(c.re.size());
  for (int i = 1; i <= count; ++i) {
    set.re[i] = c.re[i - 1];
    set.im[i] = c.im[i - 1];
  }
  set.re[count + 1] = -100;  // beyond the count: not sorted in
  set.re[0] = 100;
  SortRoots(set, count, c.order);
  for (int i = 1; i <= count; ++i) {
    EXPECT_EQ(set.re[i], c.sortedRe[i - 1]) << "root " << i;
    EXPECT_EQ(set.im[i], c.sortedIm[i - 1]) << "root " << i;
  }
  EXPECT_EQ(set.re[count + 1], -100);
  EXPECT_EQ(set.re[0], 100);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SortRootsTest,
    ::testing::Values(
        // descending imaginary part; the two 2's keep their order (told apart by real parts)
        SortCase{RootOrder::kImaginaryDescending,
                 {10, 20, 30, 40},
                 {-1, 2, 0, 2},
                 {20, 40, 30, 10},
                 {2, 2, 0, -1}},
        // ascending real part; the two 1's keep their order
        SortCase{RootOrder::kRealAscending,
                 {3, 1, -2, 1},
                 {0, 5, 0, -5},
                 {-2, 1, 1, 3},
                 {0, 5, -5, 0}}));

}  // namespace
}  // namespace velk
