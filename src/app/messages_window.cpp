#include "app/messages_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velk {

Tfmessages::Tfmessages() : ToolWindow(QStringLiteral("Messages"), 873, 147, 668, 491) {
  tty1 = new QPlainTextEdit(this);
  tty1->setReadOnly(true);
  tty1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  tty1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  tty1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tty1);
}

void Tfmessages::AppendLine(const QString& line) {
  tty1->appendPlainText(line);
  tty1->verticalScrollBar()->setValue(tty1->verticalScrollBar()->maximum());
}

}  // namespace velk
