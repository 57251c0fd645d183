#pragma once

#include <QString>
#include <QUndoStack>
#include <functional>

#include "core/design_table.h"

namespace velk {

// True when two slots hold the same request and, to the last bit, the same filter and cascade. A
// filter may hold NaN in its working values (an exchange that failed), which equals nothing, so
// the filter and the cascade are compared as bytes: both are plain records, copied whole.
bool SameSlot(const Design& a, const Design& b);

// Undo and Redo over every change of the design slots. A change is recorded around the operation
// that makes it: the slots it changed are kept as they were before and after, with the slot that
// was current, so that Undo and Redo put back the request, the filter and the cascade exactly.
// After either, `showTable` makes the windows show what the slots hold; it is told what was done
// ("Undo Design", "Redo Open session").
class DesignHistory {
 public:
  DesignHistory(DesignTable& table, std::function<void(const QString&)> showTable);

  // Runs `change` and records what it changed under `label` ("Design", "Open session", ...); a
  // change that left every slot as it was is not recorded. A change recorded inside another one
  // belongs to the outer one.
  void Record(const QString& label, const std::function<void()>& change);

  QUndoStack stack;

 private:
  DesignTable& table_;
  std::function<void(const QString&)> showTable_;
  bool recording_ = false;
};

}  // namespace velk
