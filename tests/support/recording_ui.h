#pragma once

#include <string>
#include <vector>

#include "core/ui.h"
#include "design/design_session.h"

namespace velk::testing {

// A Ui that records what the logic asks of the windows and answers Yes/No questions with a
// preset answer.
class RecordingUi : public Ui {
 public:
  struct Action {
    enum Kind { kShow, kHide, kAsk, kQuit, kRepaint, kRepaintRoots } kind;
    WindowId window = WindowId::kMain;
    std::string text, caption;
    friend bool operator==(const Action&, const Action&) = default;
  };

  void ShowWindow(WindowId window) override { actions.push_back({Action::kShow, window, "", ""}); }
  void HideWindow(WindowId window) override { actions.push_back({Action::kHide, window, "", ""}); }
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    actions.push_back({Action::kAsk, WindowId::kMain, text, caption});
    return answerYes;
  }
  void Quit() override { actions.push_back({Action::kQuit, WindowId::kMain, "", ""}); }
  void RepaintResponse() override {
    actions.push_back({Action::kRepaint, WindowId::kMain, "", ""});
  }
  void RepaintRoots() override {
    actions.push_back({Action::kRepaintRoots, WindowId::kRoots, "", ""});
  }
  void DesignsChanged() override { ++designsChanged; }

  std::vector<Action> actions;
  bool answerYes = false;
  int designsChanged = 0;  // notices that the views' computed state is out of date
};

inline RecordingUi::Action Shown(WindowId w) {
  return {RecordingUi::Action::kShow, w, "", ""};
}
inline RecordingUi::Action Hidden(WindowId w) {
  return {RecordingUi::Action::kHide, w, "", ""};
}

// A design session over a recording Ui, whose log lines are collected in `lines`.
struct RecordingSession {
  RecordingSession() {
    session.log.sink = [this](const std::string& line) { lines.push_back(line); };
  }
  RecordingSession(const RecordingSession&) = delete;
  RecordingSession& operator=(const RecordingSession&) = delete;

  RecordingUi ui;
  DesignSession session{ui};
  std::vector<std::string> lines;
};

}  // namespace velk::testing
