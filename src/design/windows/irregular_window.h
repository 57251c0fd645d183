#pragma once

#include <functional>

#include "design/irregular_settings.h"
#include "platform/tool_window.h"

class QLineEdit;
class QPushButton;

namespace velk {

// The Irregular window: the roots at the origin of X(w) and Y(w) and the prescribed
// extremes of the current irregular design, and the button that designs it.
class Tfirregular : public ToolWindow {
  Q_OBJECT
 public:
  Tfirregular();
  ~Tfirregular() override;

  // The boxes as they stand now.
  IrregularSettings Settings() const;
  // Shows the texts an operation returned.
  void Load(const IrregularSettings& settings);

  QLineEdit* tpx;
  QLineEdit* tpy;
  QLineEdit* tchangefx;
  QLineEdit* tfxto;
  QLineEdit* tchangeAx;
  QLineEdit* tchangefy;
  QLineEdit* tfyto;
  QLineEdit* tchangeAy;
  QPushButton* blistf;
  QPushButton* bcomplete;
  QPushButton* bhelpir;

  // Each box calls its handler when it is left (or Return is pressed) after an edit.
  std::function<void()> tpxExit;         // SetRootsX
  std::function<void()> tpyExit;         // SetRootsY
  std::function<void()> tchangefxExit;   // ShowFx
  std::function<void()> tfxtoExit;       // SetFx
  std::function<void()> tchangeAxExit;   // SetAx
  std::function<void()> tchangefyExit;   // ShowFy
  std::function<void()> tfytoExit;       // SetFy
  std::function<void()> tchangeAyExit;   // SetAy
  std::function<void()> blistfClick;     // ListExtremes
  std::function<void()> bcompleteClick;  // CompleteDesign
  std::function<void()> bhelpirClick;    // IrregularHelp

 private:
  // A box with its default text whose edit, once left, calls the handler member named.
  QLineEdit* AddBox(const std::string& text, std::function<void()> Tfirregular::*handler);
  static void Call(const std::function<void()>& handler) {
    if (handler) handler();
  }
};

}  // namespace velk
