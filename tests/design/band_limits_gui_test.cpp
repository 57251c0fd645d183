/*
 * Drives the four limits windows through Qt Test as a user would. LimitsWindowsFixture owns one
 * window of each kind, and Cases() describes each from outside: its edit boxes in the expected
 * top-to-bottom order, each with its object name, form label and default text, then its Apply
 * button and a lambda that returns the window's Texts() as a vector. The tests check the layout
 * and defaults, that typed text is handed out exactly as typed, and that Apply calls
 * onApplyClicked once per click.
 */
#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "design/windows/bandpass_limits_window.h"
#include "design/windows/bandreject_limits_window.h"
#include "design/windows/highpass_limits_window.h"
#include "design/windows/lowpass_limits_window.h"

namespace velk {
namespace {

using Texts = std::vector<std::string>;

struct Box {
  QLineEdit* edit;
  const char* name;
  const char* label;
  // The default text the box must show before anything is typed.
  const char* text;
};

// One limits window seen from outside: its boxes in order, its Apply button and what it hands
// out.
struct LimitsCase {
  LimitsWindow* window;
  std::vector<Box> boxes;
  QPushButton* apply;
  const char* applyName;
  // Wraps the window's Texts(), whose array size differs between windows, so each case can be
  // compared as a vector.
  std::function<Texts()> texts;
};

// Lets the two-box and four-box windows be compared against the same Texts vector type.
template <std::size_t N>
Texts ToVector(const std::array<std::string, N>& texts) {
  return Texts(texts.begin(), texts.end());
}

struct LimitsWindowsFixture : ::testing::Test {
  // The boxes are listed in the order the window must stack them. High-pass puts the stopband box
  // first and band-reject puts a passband box first. The pointers and the `this` captured by the
  // lambdas are valid only while the fixture lives.
  std::vector<LimitsCase> Cases() {
    return {
        {&lp,
         {{lp.passbandEdgeBox, "passbandEdgeBox", "Passband border", "1"},
          {lp.stopbandEdgeBox, "stopbandEdgeBox", "Stopband border", "1.2"}},
         lp.applyButton,
         "applyButton",
         [this] { return ToVector(lp.Texts()); }},
        {&hp,
         {{hp.stopbandEdgeBox, "stopbandEdgeBox", "Stopband border", "1"},
          {hp.passbandEdgeBox, "passbandEdgeBox", "passband border", "1.2"}},
         hp.applyButton,
         "applyButton",
         [this] { return ToVector(hp.Texts()); }},
        {&bp,
         {{bp.lowerStopbandEdgeBox, "lowerStopbandEdgeBox", "Lower stopband border", "0.5"},
          {bp.lowerPassbandEdgeBox, "lowerPassbandEdgeBox", "Lower passband border", "0.8"},
          {bp.upperPassbandEdgeBox, "upperPassbandEdgeBox", "Upper passband border", "1.25"},
          {bp.upperStopbandEdgeBox, "upperStopbandEdgeBox", "Upper stopband border", "2"}},
         bp.applyButton,
         "applyButton",
         [this] { return ToVector(bp.Texts()); }},
        {&br,
         {{br.lowerPassbandEdgeBox, "lowerPassbandEdgeBox", "Lower passband border", "0.5"},
          {br.lowerStopbandEdgeBox, "lowerStopbandEdgeBox", "Lower stopband border", "0.8"},
          {br.upperStopbandEdgeBox, "upperStopbandEdgeBox", "Upper stopband border", "1.25"},
          {br.upperPassbandEdgeBox, "upperPassbandEdgeBox", "Upper passband border", "2"}},
         br.applyButton,
         "applyButton",
         [this] { return ToVector(br.Texts()); }},
    };
  }
  LowPassLimitsWindow lp;
  HighPassLimitsWindow hp;
  BandPassLimitsWindow bp;
  BandRejectLimitsWindow br;
};

// Returns an empty QString if the layout is not a QFormLayout or the field has no QLabel, so a
// wrong form shows as a failed comparison and not as a null dereference.
QString LabelOf(QWidget* window, QWidget* field) {
  auto* form = qobject_cast<QFormLayout*>(window->layout());
  if (form == nullptr) return {};
  auto* label = qobject_cast<QLabel*>(form->labelForField(field));
  return label ? label->text() : QString();
}

TEST_F(LimitsWindowsFixture, BoxesStandTopToBottomWithTheirLabelsAndDefaults) {
  for (const LimitsCase& c : Cases()) {
    SCOPED_TRACE(c.window->windowTitle().toStdString());
    c.window->show();
    // Widget positions are only settled once the window is shown and exposed, so the y comparisons
    // below rely on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
    Texts defaults;
    // Starts at -1 so the first box may sit at any y ≥ 0. Each later box must then be strictly
    // lower, and Apply must be lower than the last box.
    int previousY = -1;
    for (const Box& box : c.boxes) {
      SCOPED_TRACE(box.name);
      EXPECT_EQ(box.edit->objectName(), QString::fromLatin1(box.name));
      EXPECT_EQ(LabelOf(c.window, box.edit), QString::fromUtf8(box.label));
      EXPECT_EQ(box.edit->text(), QString::fromLatin1(box.text));
      EXPECT_TRUE(box.edit->isVisible());
      EXPECT_GT(box.edit->y(), previousY);
      previousY = box.edit->y();
      defaults.push_back(box.text);
    }
    EXPECT_EQ(c.apply->text(), QStringLiteral("Apply"));
    EXPECT_EQ(c.apply->objectName(), QString::fromLatin1(c.applyName));
    EXPECT_GT(c.apply->y(), previousY);
    // The defaults gathered from the table must also be what the window hands out before any
    // typing.
    EXPECT_EQ(c.texts(), defaults);
    // Hiding the window before moving on keeps only one window shown at a time.
    c.window->hide();
  }
}

TEST_F(LimitsWindowsFixture, TypedTextsAreWhatTheWindowHandsOut) {
  for (const LimitsCase& c : Cases()) {
    SCOPED_TRACE(c.window->windowTitle().toStdString());
    Texts expected;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      QLineEdit* edit = c.boxes[i].edit;
      // Selecting all makes the key clicks replace the default text rather than append to it.
      edit->selectAll();
      // Box 1 gets "x3,5", which is not a number; the others get i+7 followed by ".25", for
      // example "7.25" for box 0 and "9.25" for box 2.
      const std::string typed = i == 1 ? "x3,5" : std::to_string(i + 7) + ".25";
      QTest::keyClicks(edit, QString::fromStdString(typed));
      expected.push_back(typed);
    }
    EXPECT_EQ(c.texts(), expected);  // as typed: conversion belongs to the reader
  }
}

TEST_F(LimitsWindowsFixture, ApplyButtonCallsItsHandlerOncePerClick) {
  for (const LimitsCase& c : Cases()) {
    SCOPED_TRACE(c.window->windowTitle().toStdString());
    QTest::mouseClick(c.apply, Qt::LeftButton);  // without a handler nothing happens
    int calls = 0;
    c.window->onApplyClicked = [&calls] { ++calls; };
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QTest::mouseClick(c.apply, Qt::LeftButton);
    EXPECT_EQ(calls, 2);
    // Clearing the handler keeps the window from holding a lambda that refers to `calls` after
    // this iteration ends.
    c.window->onApplyClicked = nullptr;
  }
}

}  // namespace
}  // namespace velk
