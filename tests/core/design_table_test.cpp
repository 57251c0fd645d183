#include "core/design_table.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

void ExpectUnit(const Polynomial& p, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(p.degree, 0);
  EXPECT_EQ(p.cte, 1.0L);
  EXPECT_EQ(p.a[0], 1.0L);
}

TEST(InitDesignTable, EverySlotHasTheStartUpValues) {
  DesignTable table;
  table.currentDesign = 3;
  InitDesignTable(table);
  EXPECT_EQ(table.designCount, 5);
  EXPECT_EQ(table.currentDesign, 0);
  for (int i = 0; i < kMaxDesigns; ++i) {
    SCOPED_TRACE(i);
    const Design& d = table.designs[static_cast<std::size_t>(i)];
    EXPECT_EQ(d.title, "filter" + std::to_string(i + 1));
    EXPECT_EQ(d.filterType, 0);
    EXPECT_EQ(d.approximation, 0);
    EXPECT_EQ(d.order, 5);
    EXPECT_EQ(d.timeKind, 0);
    EXPECT_EQ(d.samplingFrequency, 10.0L);
    EXPECT_EQ(d.Amax, 1.0L);
    EXPECT_EQ(d.Amin, 40.0L);
    EXPECT_EQ(d.normalization, 1.0L);
    EXPECT_FALSE(d.approximated);
    EXPECT_FALSE(d.biquadsDesigned);
    ExpectUnit(d.Es, "Es");
    ExpectUnit(d.Ps, "Ps");
    ExpectUnit(d.Fs, "Fs");
    ExpectUnit(d.Ez, "Ez");
    ExpectUnit(d.Pz, "Pz");
    ExpectUnit(d.Fz, "Fz");
    EXPECT_EQ(d.X.cte, 0.0L);
    EXPECT_EQ(d.nSections, 0);
    EXPECT_EQ(d.epsilon, 0.0L);
    for (const BiquadSection& s : d.sections) {
      EXPECT_EQ(s.poles[0] + s.poles[1] + s.zeros[0] + s.zeros[1], 0);
      EXPECT_EQ(s.gain, 0.0L);
    }
    EXPECT_EQ(d.gainCurve.size(), static_cast<std::size_t>(kCurvePoints));
    EXPECT_EQ(d.phaseCurve.size(), static_cast<std::size_t>(kCurvePoints));
    EXPECT_EQ(d.delayCurve.size(), static_cast<std::size_t>(kCurvePoints));
  }
}

TEST(InitDesignTable, ResetsADesignThatWasUsed) {
  DesignTable table;
  InitDesignTable(table);
  table.designs[1].approximated = true;
  table.designs[1].title = "notch";
  table.designs[1].Es.degree = 4;
  InitDesignTable(table);
  EXPECT_FALSE(table.designs[1].approximated);
  EXPECT_EQ(table.designs[1].title, "filter2");
  EXPECT_EQ(table.designs[1].Es.degree, 0);
}

}  // namespace
}  // namespace velk
