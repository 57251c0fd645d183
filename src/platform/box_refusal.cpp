#include "platform/box_refusal.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <vector>

namespace velk {

namespace {

constexpr char kRefusalProperty[] = "velkRefusal";
constexpr char kNoteProperty[] = "velkRefusalNote";
constexpr char kWatchedProperty[] = "velkRefusalWatched";

QLabel* NoteOf(const QLineEdit* box) {
  return qobject_cast<QLabel*>(box->property(kNoteProperty).value<QObject*>());
}

// The layout, `layout` or one nested in it, that holds `widget` as an item of its own.
QLayout* LayoutHolding(QLayout* layout, QWidget* widget) {
  if (layout->indexOf(widget) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i) {
    if (QLayout* inner = layout->itemAt(i)->layout()) {
      if (QLayout* found = LayoutHolding(inner, widget)) return found;
    }
  }
  return nullptr;
}

// A column of the box over its note, to take the box's place in a grid or a line of controls.
QVBoxLayout* BoxOverNote(QLineEdit* box, QLabel* note) {
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(1);
  column->addWidget(box);
  column->addWidget(note);
  return column;
}

// Moves every item of `grid` from row `row` on one row down, leaving row `row` empty; an item
// spanning across it spans one row more.
void InsertGridRow(QGridLayout* grid, int row) {
  struct Placed {
    QLayoutItem* item;
    int row, column, rowSpan, columnSpan;
  };
  std::vector<Placed> moved;
  for (int i = grid->count() - 1; i >= 0; --i) {
    Placed p{nullptr, 0, 0, 0, 0};
    grid->getItemPosition(i, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
    if (p.row + p.rowSpan <= row) continue;
    if (p.row >= row)
      ++p.row;
    else
      ++p.rowSpan;
    p.item = grid->takeAt(i);
    moved.push_back(p);
  }
  for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
    // A nested layout is adopted again as the grid's child.
    if (QLayout* layout = it->item->layout()) {
      grid->addLayout(layout, it->row, it->column, it->rowSpan, it->columnSpan,
                      layout->alignment());
    } else {
      grid->addItem(it->item, it->row, it->column, it->rowSpan, it->columnSpan,
                    it->item->alignment());
    }
  }
}

// Puts the note in the box's layout right under the box. False when the box is in no layout.
bool PlaceUnderBox(QLineEdit* box, QLabel* note) {
  QWidget* parent = box->parentWidget();
  QLayout* holder = parent && parent->layout() ? LayoutHolding(parent->layout(), box) : nullptr;
  if (auto* form = qobject_cast<QFormLayout*>(holder)) {
    int row = 0;
    QFormLayout::ItemRole role{};
    form->getWidgetPosition(box, &row, &role);
    form->insertRow(row + 1, note);
    return true;
  }
  if (auto* grid = qobject_cast<QGridLayout*>(holder)) {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
    const int noteRow = row + rowSpan;
    InsertGridRow(grid, noteRow);
    grid->addWidget(note, noteRow, column, 1, grid->columnCount() - column);
    return true;
  }
  if (auto* line = qobject_cast<QBoxLayout*>(holder)) {
    const int index = line->indexOf(box);
    delete line->takeAt(index);
    line->insertLayout(index, BoxOverNote(box, note));
    return true;
  }
  return false;
}

// The note under the box, made the first time the box is refused; none for a box in no layout,
// which keeps its frame and tool tip only.
QLabel* MakeNote(QLineEdit* box) {
  if (QLabel* note = NoteOf(box)) return note;
  auto* note = new QLabel(box->parentWidget());
  note->setObjectName(QStringLiteral("refusalNote"));
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral(
      "QLabel { color: #a00000; background: #fff4d6; border: 1px solid #c00000; padding: 2px; }"));
  note->hide();
  if (!PlaceUnderBox(box, note)) {
    delete note;
    return nullptr;
  }
  box->setProperty(kNoteProperty, QVariant::fromValue<QObject*>(note));
  QObject::connect(box, &QLineEdit::textEdited, note, [box] {
    if (!box->property(kWatchedProperty).toBool()) ClearBoxRefusal(box);
  });
  return note;
}

}  // namespace

QString BoxCaption(const QLineEdit* box) {
  auto* field = const_cast<QLineEdit*>(box);
  if (QWidget* parent = box->parentWidget()) {
    for (QFormLayout* form : parent->findChildren<QFormLayout*>()) {
      if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) return label->text();
    }
  }
  if (!box->accessibleName().isEmpty()) return box->accessibleName();
  return box->objectName();
}

void ShowBoxRefusal(QLineEdit* box, const QString& message) {
  box->setProperty(kRefusalProperty, message);
  box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #c00000; }"));
  box->setToolTip(message);
  if (QLabel* note = MakeNote(box)) {
    note->setText(message);
    note->show();
  }
}

void ClearBoxRefusal(QLineEdit* box) {
  if (box->property(kRefusalProperty).toString().isEmpty()) return;
  box->setProperty(kRefusalProperty, QString());
  box->setStyleSheet(QString());
  box->setToolTip(QString());
  if (QLabel* note = NoteOf(box)) note->hide();
}

QString BoxRefusal(const QLineEdit* box) {
  return box->property(kRefusalProperty).toString();
}

void ClearRefusalsOnceAccepted(const std::vector<QLineEdit*>& boxes,
                               const std::function<std::string(QLineEdit*)>& refusalOf) {
  const auto settle = [boxes, refusalOf] {
    for (QLineEdit* box : boxes) {
      if (!BoxRefusal(box).isEmpty() && refusalOf(box).empty()) ClearBoxRefusal(box);
    }
  };
  for (QLineEdit* box : boxes) {
    box->setProperty(kWatchedProperty, true);
    QObject::connect(box, &QLineEdit::textChanged, box, settle);
  }
}

}  // namespace velk
