/*
 * Builds the Messages tool window as one read-only, fixed-font text view filling the whole window.
 * Each logged line is appended at the end, and the view scrolls to the bottom so the newest line
 * shows.
 */
#include "app/messages_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velk {

MessagesWindow::MessagesWindow() : ToolWindow(QStringLiteral("Messages"), 873, 147, 668, 491) {
  logView = new QPlainTextEdit(this);
  logView->setReadOnly(true);
  logView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The scroll bar is always shown, so the text width does not jump when the log first outgrows
  // the view.
  logView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  logView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(logView);
}

void MessagesWindow::AppendLine(const QString& line) {
  logView->appendPlainText(line);
  // Jumps to the end after each line, even when the reader had scrolled up.
  logView->verticalScrollBar()->setValue(logView->verticalScrollBar()->maximum());
}

}  // namespace velk
