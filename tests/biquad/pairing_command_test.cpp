/*
 * Drives PairingCommand on the pairing table of a fifth-order design, as keyboard and mouse would,
 * and checks which pole and zero numbers land in each section's slots. Digits typed over a pole
 * box build a pole number that goes into that box at once. It leaves the other sections only when
 * the number ends, by a mouse move or any non-digit key. The clicks '{' and '}' over a zero box
 * mark zeros in, or clear, that row. The bool each command returns is checked for whether anything
 * happened, and a design without approximation ignores every command.
 */
#include "biquad/pairing_command.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/hand_designs.h"
#include "support/plot_geometry.h"

namespace velk {
namespace {

using Slots = std::array<int, 2>;

// A fifth-order design: poles 1 and 5 conjugate, 2, 3 and 4 real; zeros 1 and 4 conjugate
// (+-j2), 2 and 3 real. Three sections.
Design FifthOrder() {
  return testing::MakeDesign(TimeKind::kContinuous, 1,
                             {{-0.3L, 0.9L}, {-0.8L, 0}, {-0.9L, 0}, {-1, 0}, {-0.3L, -0.9L}},
                             {{0, 2}, {-2, 0}, {-3, 0}, {0, -2}}, 1);
}

// Pixel positions of the table: row i spans y 20 i .. 20 i + 20.
int RowY(int section) {
  // The middle of row `section`: row 0 is the heading line, so section 1 is hit at y = 30 and
  // section 3 at y = 70.
  return 20 * section + 10;
}
int PoleX(int slot) {
  // Pole slot s spans x 60 + 20 s .. 80 + 20 s, so slot 0 is hit at x = 70 and slot 1 at x = 90.
  return 70 + 20 * slot;
}
int ZeroX(int zero) {
  // Zero j's column spans x 140 + 20 j .. 160 + 20 j, so zero 1 is hit at x = 170, and ZeroX(0) =
  // 150 lies in no zero's box.
  return 150 + 20 * zero;
}

struct Pairing : ::testing::Test {
  bool Type(char digit, int section, int slot) {
    return PairingCommand(state, d, digit, PoleX(slot), RowY(section));
  }
  // Far from the table and neither a digit nor a click: it only ends a typed number, committing
  // its pole.
  bool Move() { return PairingCommand(state, d, 'x', 400, 300); }
  bool Click(char button, int section, int zero) {
    return PairingCommand(state, d, button, ZeroX(zero), RowY(section));
  }
  Slots Poles(int i) const { return d.cascade.sections[static_cast<std::size_t>(i)].poles; }
  Slots Zeros(int i) const { return d.cascade.sections[static_cast<std::size_t>(i)].zeros; }

  // Each test starts from a fresh design with every slot empty and no number being typed.
  Design d = FifthOrder();
  PairingState state;
};

// ---------------------------------------------------------------------------------------------
// Poles typed into the boxes.

TEST_F(Pairing, AComplexPoleBringsItsConjugateAndARealPoleComesAlone) {
  EXPECT_TRUE(Type('1', 1, 0));
  EXPECT_EQ(Poles(1), (Slots{1, 5}));
  // Ends the number, so the next digit starts a new one instead of being appended to 1.
  Move();
  EXPECT_TRUE(Type('3', 2, 0));
  EXPECT_EQ(Poles(2), (Slots{3, 0}));
  Move();
  EXPECT_TRUE(Type('5', 3, 1));  // the conjugate goes into the other box
  EXPECT_EQ(Poles(3), (Slots{1, 5}));
}

TEST_F(Pairing, RealPolesEmptyAComplexNeighbourAndKeepARealOne) {
  struct Case {
    const char* name;
    Slots before;
    char typed;  // into slot 1
    Slots after;
  };
  const Case cases[] = {
      {"real next to complex", {1, 5}, '2', {0, 2}},
      {"real next to real", {3, 0}, '4', {3, 4}},
      {"complex next to real", {3, 0}, '5', {1, 5}},
      {"first digit 0 empties the box and a complex partner", {5, 1}, '0', {0, 0}},
      {"first digit 0 keeps a real partner", {3, 4}, '0', {3, 0}},
  };
  for (const Case& c : cases) {
    // The fixture is built once per test, so each case resets the design and the typing state
    // itself.
    d = FifthOrder();
    state = {};
    d.cascade.sections[1].poles = c.before;
    // Slot 0 keeps c.before[0] or is cleared, depending on the kinds of the two poles.
    Type(c.typed, 1, 1);
    EXPECT_EQ(Poles(1), c.after) << c.name;
  }
}

TEST_F(Pairing, ATypedPoleMovesOutOfEveryOtherSectionWhenTheMouseMoves) {
  Type('1', 1, 0);
  Move();
  Type('5', 2, 0);
  EXPECT_EQ(Poles(1), (Slots{1, 5})) << "nothing moves before the number is complete";
  EXPECT_TRUE(Move());
  EXPECT_EQ(Poles(1), (Slots{0, 0}));
  EXPECT_EQ(Poles(2), (Slots{5, 1}));
  // A commit clears the number in progress, so the next digit starts afresh.
  EXPECT_EQ(state.typedPole, 0);
  EXPECT_FALSE(Move()) << "nothing left to commit";
}

TEST_F(Pairing, AnyNonDigitKeyEndsTheNumberToo) {
  Type('3', 1, 0);
  Move();
  Type('3', 2, 1);
  // The key 'a' over the same box ends the number as a mouse move would, and reports the change.
  EXPECT_TRUE(PairingCommand(state, d, 'a', PoleX(1), RowY(2)));
  EXPECT_EQ(Poles(1), (Slots{0, 0}));
  EXPECT_EQ(Poles(2), (Slots{0, 3}));
}

TEST_F(Pairing, TwoDigitsTypeANumberAboveNineWhenThereAreThatManyPoles) {
  // Twelve poles in six conjugate pairs: k and 13 - k.
  testing::RootList poles;
  // Imaginary parts run 6..1 for k = 1..6 and -1..-6 for k = 7..12, so pole k's conjugate is pole
  // 13 - k.
  for (int k = 1; k <= 12; ++k) poles.push_back({-0.1L * k, k <= 6 ? 7.0L - k : 6.0L - k});
  d = testing::MakeDesign(TimeKind::kContinuous, 1, poles, {}, 1);
  Type('1', 1, 0);
  Type('2', 1, 0);
  // The first digit put pole 1 into slot 0 with its conjugate 12 in slot 1. The second digit makes
  // the number 12, whose conjugate 1 fills the other slot.
  EXPECT_EQ(Poles(1), (Slots{12, 1}));
  EXPECT_EQ(state.typedPole, 12);
}

TEST_F(Pairing, ASecondDigitBeyondThePoleCountIsRefusedAndTheBoxKeepsTheFirst) {
  Type('1', 1, 0);
  EXPECT_TRUE(Type('2', 1, 0)) << "12 > 5: refused, but painted again";
  EXPECT_EQ(Poles(1), (Slots{1, 5}));
  // A refused digit also drops the number in progress.
  EXPECT_EQ(state.typedPole, 0);
  Type('3', 1, 0);  // a fresh number
  EXPECT_EQ(Poles(1), (Slots{3, 0})) << "a real pole empties the complex neighbour";
}

TEST_F(Pairing, DigitsAwayFromThePoleBoxesDoNothing) {
  struct Case {
    const char* name;
    int x, y;
  };
  const Case cases[] = {
      {"heading line", PoleX(0), 10},      {"below the last section", PoleX(0), RowY(4)},
      {"section box column", 30, RowY(1)}, {"left of the pole boxes", 59, RowY(1)},
      {"zero columns", ZeroX(1), RowY(1)}, {"above the paint box", PoleX(0), -5},
  };
  for (const Case& c : cases) {
    // RowY(4) = 90 lies below the three sections, and x = 59 lies just left of slot 0's edge at
    // 60.
    EXPECT_FALSE(PairingCommand(state, d, '1', c.x, c.y)) << c.name;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Poles(i), (Slots{0, 0})) << c.name;
    EXPECT_EQ(state.typedPole, 0) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// Zeros clicked into the rows.

TEST_F(Pairing, AComplexZeroIsMarkedWithItsConjugateAndMovesToAnotherRowAsAPair) {
  // The clicked zero 4 takes slot 0 and its conjugate 1 takes slot 1.
  EXPECT_TRUE(Click('{', 1, 4));
  EXPECT_EQ(Zeros(1), (Slots{4, 1}));
  Click('{', 2, 1);
  EXPECT_EQ(Zeros(2), (Slots{1, 4}));
  EXPECT_EQ(Zeros(1), (Slots{0, 0}));
}

TEST_F(Pairing, ClickingAZeroAgainInItsRow) {
  Click('{', 1, 2);
  Click('{', 1, 2);
  EXPECT_EQ(Zeros(1), (Slots{2, 2})) << "a real zero fills both slots";
  Click('{', 2, 1);
  Click('{', 2, 1);
  EXPECT_EQ(Zeros(2), (Slots{4, 1})) << "a complex pair stays, its slots swapped";
}

TEST_F(Pairing, RealZerosShareARowAndReplaceAComplexPair) {
  Click('{', 1, 2);
  Click('{', 1, 3);
  EXPECT_EQ(Zeros(1), (Slots{2, 3}));
  Click('{', 2, 1);
  Click('{', 2, 3);  // slot 1 takes it, and the complex zero in slot 0 goes
  EXPECT_EQ(Zeros(2), (Slots{0, 3}));
  EXPECT_EQ(Zeros(1), (Slots{0, 0})) << "zero 3 left row 1 with its neighbour";
}

TEST_F(Pairing, TheMiddleButtonClearsTheZerosOfTheRow) {
  Click('{', 1, 1);
  Click('{', 2, 2);
  // The click '}' clears the whole of row 1 even over zero 3, which the row does not hold; row 2's
  // single real zero stays.
  EXPECT_TRUE(Click('}', 1, 3));
  EXPECT_EQ(Zeros(1), (Slots{0, 0}));
  EXPECT_EQ(Zeros(2), (Slots{2, 0}));
}

TEST_F(Pairing, ClicksOutsideTheZeroBoxesDoNothing) {
  Click('{', 1, 1);
  // x = 150 lies left of zero 1's box, x = 250 past zero 4's, and x = 70 in the pole column.
  const int xs[] = {ZeroX(0), ZeroX(5), PoleX(0)};
  for (const int x : xs) {
    EXPECT_FALSE(PairingCommand(state, d, '{', x, RowY(1))) << x;
    EXPECT_FALSE(PairingCommand(state, d, '}', x, RowY(1))) << x;
  }
  EXPECT_FALSE(Click('}', 0, 1)) << "heading line";
  EXPECT_EQ(Zeros(1), (Slots{1, 4}));
}

TEST_F(Pairing, WithoutApproximationEveryCommandIsIgnored) {
  // Clearing this flag alone makes every kind of command return false and change nothing.
  d.filter.designed = false;
  EXPECT_FALSE(Type('1', 1, 0));
  EXPECT_FALSE(Click('{', 1, 1));
  EXPECT_FALSE(Move());
  EXPECT_EQ(Poles(1), (Slots{0, 0}));
  EXPECT_EQ(Zeros(1), (Slots{0, 0}));
  EXPECT_EQ(state.typedPole, 0);
}

}  // namespace
}  // namespace velk
