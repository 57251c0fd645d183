/*
 * Builds the Listing tool window, with a find box over a read-only, unwrapped, fixed-width text
 * view, and searches it. Return in the box finds the next match, wrapping round to the top.
 */
#include "app/listing_window.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace velk {

ListingWindow::ListingWindow() : ToolWindow(QStringLiteral("Listing"), 873, 147, 668, 491) {
  findBox = new QLineEdit;
  findBox->setPlaceholderText(QStringLiteral("Find (Return for the next)"));
  listingView = new QPlainTextEdit;
  listingView->setReadOnly(true);
  listingView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  listingView->setLineWrapMode(QPlainTextEdit::NoWrap);
  listingView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(findBox);
  layout->addWidget(listingView);
  connect(findBox, &QLineEdit::returnPressed, this, [this] { FindNext(); });
}

ListingWindow::~ListingWindow() {
  DisconnectControls();
}

void ListingWindow::Clear() {
  listingView->clear();
}

void ListingWindow::AppendLine(const QString& line) {
  listingView->appendPlainText(line);
}

void ListingWindow::FindNext() {
  const QString text = findBox->text();
  if (text.isEmpty()) return;
  // find searches forward from the cursor and selects the match. Failing that, the cursor goes to
  // the start and the search runs once more, so text found nowhere selects nothing.
  if (listingView->find(text)) return;
  listingView->moveCursor(QTextCursor::Start);
  listingView->find(text);
}

}  // namespace velk
