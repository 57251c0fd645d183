/*
 * Records undoable changes to the design table. It copies the whole table before an operation
 * runs, then compares each slot afterwards and pushes a TableChange that holds only the changed
 * slots' designs from before and after. TableChange puts those designs and the current slot index
 * back on undo and redo, then calls the show-table callback with the action's name. A Record call
 * made while another is running just runs its change, so one Undo step covers both.
 */
#include "app/design_history.h"

#include <QUndoCommand>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace velk {

namespace {

struct SlotChange {
  std::size_t slot;
  Design before, after;
};

// One recorded change: the slots it changed and the current slot on either side of it. Pushing
// it does nothing, since the change has already been made.
class TableChange : public QUndoCommand {
 public:
  TableChange(DesignTable& table, std::vector<SlotChange> changes, int currentBefore,
              int currentAfter, const std::function<void(const QString&)>& showTable,
              const QString& label)
      : QUndoCommand(label),
        table_(table),
        changes_(std::move(changes)),
        currentBefore_(currentBefore),
        currentAfter_(currentAfter),
        showTable_(showTable) {}

  void undo() override {
    for (const SlotChange& change : changes_) table_.designs[change.slot] = change.before;
    table_.currentDesign = currentBefore_;
    showTable_(QStringLiteral("Undo ") + text());
  }

  void redo() override {
    // QUndoStack::push calls redo straight away. That first call only marks the command as pushed,
    // because the table already holds the state after the change.
    if (std::exchange(pushed_, true) == false) return;  // made by the operation itself
    for (const SlotChange& change : changes_) table_.designs[change.slot] = change.after;
    table_.currentDesign = currentAfter_;
    showTable_(QStringLiteral("Redo ") + text());
  }

 private:
  DesignTable& table_;
  std::vector<SlotChange> changes_;
  int currentBefore_, currentAfter_;
  std::function<void(const QString&)> showTable_;
  bool pushed_ = false;
};

template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
  static_assert(std::is_trivially_copyable_v<Record>);
  return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

}  // namespace

bool SameSlot(const Design& a, const Design& b) {
  return a.request == b.request && SameBytes(a.filter, b.filter) && SameBytes(a.cascade, b.cascade);
}

DesignHistory::DesignHistory(DesignTable& table, std::function<void(const QString&)> showTable)
    : table_(table), showTable_(std::move(showTable)) {}

void DesignHistory::Record(const QString& label, const std::function<void()>& change) {
  if (recording_) {
    change();
    return;
  }
  // Copy of every slot before the change, compared slot by slot with the table afterwards.
  const auto before = std::make_unique<DesignTable>(table_);
  recording_ = true;
  const auto push = [&] {
    recording_ = false;
    std::vector<SlotChange> changes;
    // Every slot in the array is compared, whether or not it lies below designCount.
    for (std::size_t i = 0; i < table_.designs.size(); ++i) {
      if (!SameSlot(table_.designs[i], before->designs[i])) {
        changes.push_back({i, before->designs[i], table_.designs[i]});
      }
    }
    // An operation that changed no slot leaves the undo stack as it was, even if it moved the
    // current slot.
    if (changes.empty()) return;
    stack.push(new TableChange(table_, std::move(changes), before->currentDesign,
                               table_.currentDesign, showTable_, label));
  };
  try {
    change();
  } catch (...) {
    push();  // what the operation changed before it failed can be undone too
    throw;
  }
  push();
}

}  // namespace velk
