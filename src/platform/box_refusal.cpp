#include "platform/box_refusal.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "platform/tool_window.h"

namespace velk {

namespace {

constexpr char kRefusalProperty[] = "velkRefusal";
constexpr char kNoteName[] = "refusalNote";

// The tool window holding the box, docked or floating, else the box's window: the note stays
// with the box's own controls.
QWidget* HostOf(const QLineEdit* box) {
  for (QWidget* w = box->parentWidget(); w; w = w->parentWidget()) {
    if (qobject_cast<ToolWindow*>(w)) return w;
  }
  return box->window();
}

QLabel* NoteOf(const QLineEdit* box) {
  return HostOf(box)->findChild<QLabel*>(QString::fromLatin1(kNoteName) + box->objectName() +
                                         QString::number(reinterpret_cast<quintptr>(box)));
}

// The note under the box, created the first time the box is refused.
QLabel* MakeNote(QLineEdit* box) {
  if (QLabel* note = NoteOf(box)) return note;
  auto* note = new QLabel(HostOf(box));
  note->setObjectName(QString::fromLatin1(kNoteName) + box->objectName() +
                      QString::number(reinterpret_cast<quintptr>(box)));
  note->setWordWrap(true);
  note->setAttribute(Qt::WA_TransparentForMouseEvents);
  note->setStyleSheet(QStringLiteral(
      "QLabel { color: #a00000; background: #fff4d6; border: 1px solid #c00000; padding: 2px; }"));
  QObject::connect(box, &QLineEdit::textEdited, note, [box] { ClearBoxRefusal(box); });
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
  QLabel* note = MakeNote(box);
  note->setText(message);
  // Under the box, as wide as the message needs up to the window's width, moved left where the
  // window's edge would cut it.
  QWidget* window = HostOf(box);
  const QPoint below = box->mapTo(window, QPoint(0, box->height()));
  const int room = std::max(80, window->width() - 8);
  note->setFixedWidth(std::min(room, note->fontMetrics().horizontalAdvance(message) + 12));
  note->adjustSize();
  note->move(std::max(4, std::min(below.x(), window->width() - note->width() - 4)), below.y());
  // Notes of neighbouring boxes stack instead of covering each other's lines.
  for (bool moved = true; moved;) {
    moved = false;
    for (const QLabel* other : window->findChildren<QLabel*>()) {
      if (other == note || !other->isVisible() ||
          !other->objectName().startsWith(QString::fromLatin1(kNoteName)) ||
          !other->geometry().intersects(note->geometry())) {
        continue;
      }
      note->move(note->x(), other->geometry().bottom() + 1);
      moved = true;
    }
  }
  note->raise();
  note->show();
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

}  // namespace velk
