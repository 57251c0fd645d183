#pragma once

#include "app/design_table.h"
#include "app/message_log.h"
#include "app/ui.h"
#include "numeric/random_generator.h"

namespace velk {

// The program-wide state: one object owned by the application, built fresh by each test.
struct Context {
  explicit Context(Ui& ui_) : ui(ui_) {}

  Ui& ui;
  MessageLog log;
  DesignTable table;
  RandomGenerator random;
  bool activated = false;  // set by the first activation of the main window
};

}  // namespace velk
