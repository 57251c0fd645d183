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
  const char* text;
};

// One limits window seen from outside: its boxes in order, its Apply button and what it hands
// out.
struct LimitsCase {
  LimitsWindow* window;
  std::vector<Box> boxes;
  QPushButton* apply;
  const char* applyName;
  std::function<Texts()> texts;
};

template <std::size_t N>
Texts ToVector(const std::array<std::string, N>& texts) {
  return Texts(texts.begin(), texts.end());
}

struct LimitsWindowsFixture : ::testing::Test {
  std::vector<LimitsCase> Cases() {
    return {
        {&lp,
         {{lp.tlpf1, "tlpf1", "Passband border", "1"},
          {lp.tlpf2, "tlpf2", "Stopband border", "1.2"}},
         lp.bapplyflp,
         "bapplyflp",
         [this] { return ToVector(lp.Texts()); }},
        {&hp,
         {{hp.thpf1, "thpf1", "Stopband border", "1"},
          {hp.thpf2, "thpf2", "passband border", "1.2"}},
         hp.bapplyfhp,
         "bapplyfhp",
         [this] { return ToVector(hp.Texts()); }},
        {&bp,
         {{bp.tbpf1, "tbpf1", "Lower stopband border", "0.5"},
          {bp.tbpf2, "tbpf2", "Lower passband border", "0.8"},
          {bp.tbpf3, "tbpf3", "Upper passband border", "1.25"},
          {bp.tbpf4, "tbpf4", "Upper stopband border", "2"}},
         bp.bapplyfbp,
         "bapplyfbp",
         [this] { return ToVector(bp.Texts()); }},
        {&br,
         {{br.tbrf1, "tbrf1", "Lower passband border", "0.5"},
          {br.tbrf2, "tbrf2", "Lower stopband border", "0.8"},
          {br.tbrf3, "tbrf3", "Upper stopband border", "1.25"},
          {br.tbrf4, "tbrf4", "Upper passband border", "2"}},
         br.bapplyfbr,
         "bapplyfbr",
         [this] { return ToVector(br.Texts()); }},
    };
  }
  Tflplimits lp;
  Tfhplimits hp;
  Tfbplimits bp;
  Tfbrlimits br;
};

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
    Texts defaults;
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
    EXPECT_EQ(c.texts(), defaults);
    c.window->hide();
  }
}

TEST_F(LimitsWindowsFixture, TypedTextsAreWhatTheWindowHandsOut) {
  for (const LimitsCase& c : Cases()) {
    SCOPED_TRACE(c.window->windowTitle().toStdString());
    Texts expected;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      QLineEdit* edit = c.boxes[i].edit;
      edit->selectAll();
      const std::string typed = i == 1 ? "x3,5" : std::to_string(i + 7) + ".25";
      QTest::keyClicks(edit, QString::fromStdString(typed));
      expected.push_back(typed);
    }
    EXPECT_EQ(c.texts(), expected);  // as typed: conversion belongs to the reader
  }
}

TEST_F(LimitsWindowsFixture, ApplyCallsOnApplyOncePerClick) {
  for (const LimitsCase& c : Cases()) {
    SCOPED_TRACE(c.window->windowTitle().toStdString());
    QTest::mouseClick(c.apply, Qt::LeftButton);  // without a handler nothing happens
    int calls = 0;
    c.window->onApply = [&calls] { ++calls; };
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QTest::mouseClick(c.apply, Qt::LeftButton);
    EXPECT_EQ(calls, 2);
    c.window->onApply = nullptr;
  }
}

}  // namespace
}  // namespace velk
