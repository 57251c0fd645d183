#pragma once

#include <string>

#include "core/ui.h"

namespace velk {

// The Ui of a run without windows (the command-line tool, benchmarks): requests to show, hide
// or repaint a window are ignored and questions are answered No.
class HeadlessUi : public Ui {
 public:
  void ShowWindow(WindowId) override {}
  void HideWindow(WindowId) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void Quit() override {}
  void RepaintResponse() override {}
  void RepaintRoots() override {}
  void DesignsChanged() override {}
};

}  // namespace velk
