/*
 * Checks that InitDesignTable puts every slot of a DesignTable into its start-up state: five
 * designs in use, the first one selected, and each slot a fifth-order Butterworth low-pass request
 * with unit polynomials and nothing designed. The second test edits a used slot and shows that a
 * further call overwrites those edits.
 */
#include "core/design_table.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

// A fresh polynomial is the constant 1: degree 0, with cte and a[0] both 1.
void ExpectUnit(const Polynomial& p, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(p.degree, 0);
  EXPECT_EQ(p.cte, 1.0L);
  EXPECT_EQ(p.a[0], 1.0L);
}

TEST(InitDesignTable, EverySlotHasTheStartUpValues) {
  DesignTable table;
  // Setting a non-zero selection first proves that InitDesignTable resets it to 0.
  table.currentDesign = 3;
  InitDesignTable(table);
  EXPECT_EQ(table.designCount, 5);
  EXPECT_EQ(table.currentDesign, 0);
  // Every slot up to kMaxDesigns is checked, whatever designCount says.
  for (int i = 0; i < kMaxDesigns; ++i) {
    SCOPED_TRACE(i);
    const Design& d = table.designs[static_cast<std::size_t>(i)];
    EXPECT_EQ(d.request.title, "filter" + std::to_string(i + 1));
    EXPECT_EQ(d.request.filterType, FilterType::kLowPass);
    EXPECT_EQ(d.request.approximation, ApproximationKind::kButterworth);
    EXPECT_EQ(d.request.order, 5);
    EXPECT_EQ(d.request.timeKind, TimeKind::kContinuous);
    EXPECT_EQ(d.request.samplingFrequency, 10.0L);
    EXPECT_EQ(d.request.Amax, 1.0L);
    EXPECT_EQ(d.request.Amin, 40.0L);
    EXPECT_EQ(d.filter.normalization, 1.0L);
    EXPECT_FALSE(d.filter.designed);
    EXPECT_FALSE(d.cascade.designed);
    ExpectUnit(d.filter.Es, "Es");
    ExpectUnit(d.filter.Ps, "Ps");
    ExpectUnit(d.filter.Fs, "Fs");
    ExpectUnit(d.filter.Ez, "Ez");
    ExpectUnit(d.filter.Pz, "Pz");
    ExpectUnit(d.filter.Fz, "Fz");
    EXPECT_EQ(d.filter.X.cte, 0.0L);
    EXPECT_EQ(d.cascade.sectionCount, 0);
    EXPECT_EQ(d.filter.epsilon, 0.0L);
    for (const BiquadSection& s : d.cascade.sections) {
      EXPECT_EQ(s.poles[0] + s.poles[1] + s.zeros[0] + s.zeros[1], 0);
      EXPECT_EQ(s.gain, 0.0L);
    }
  }
}

TEST(InitDesignTable, ResetsADesignThatWasUsed) {
  DesignTable table;
  InitDesignTable(table);
  table.designs[1].filter.designed = true;
  table.designs[1].request.title = "notch";
  table.designs[1].filter.Es.degree = 4;
  InitDesignTable(table);
  EXPECT_FALSE(table.designs[1].filter.designed);
  EXPECT_EQ(table.designs[1].request.title, "filter2");
  EXPECT_EQ(table.designs[1].filter.Es.degree, 0);
}

}  // namespace
}  // namespace velk
