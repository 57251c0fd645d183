#pragma once

#include "platform/tool_window.h"

class QLineEdit;
class QPlainTextEdit;

namespace velk {

// "Listing": the last design listing, apart from the message log, to read, search and copy.
class ListingWindow : public ToolWindow {
  Q_OBJECT
 public:
  ListingWindow();
  ~ListingWindow() override;

  // Empties the listing before a new one is written.
  void Clear();
  // Appends one line of the listing; a line feed inside it shows as a line break.
  void AppendLine(const QString& line);

  QLineEdit* findBox;
  QPlainTextEdit* listingView;

 private:
  // Selects the next occurrence of the find box's text after the cursor, from the top again when
  // there is none below.
  void FindNext();
};

}  // namespace velk
