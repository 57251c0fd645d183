#pragma once

#include <string>

#include "core/window_id.h"

namespace velk {

// What the logic asks of the windows. The application implements it over Qt; tests record it.
class Ui {
 public:
  virtual ~Ui() = default;
  // Shows the window and brings it to the front.
  virtual void ShowWindow(WindowId window) = 0;
  virtual void HideWindow(WindowId window) = 0;
  // A modal Yes/No question; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  // Ends the program.
  virtual void Quit() = 0;
  // Recomputes and redraws the frequency response plot.
  virtual void RepaintResponse() = 0;
  // Redraws the poles and zeros plot.
  virtual void RepaintRoots() = 0;
  // The designs changed: what the views computed from them (the response plot's evaluated
  // points) is out of date, and every view redraws what the slots hold now.
  virtual void DesignsChanged() = 0;
};

}  // namespace velk
