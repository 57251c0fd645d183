#pragma once

#include <QString>
#include <string>

class QMessageBox;
class QWidget;

namespace velk {

// A key list as an HTML table: each line of `text` split at its longest gap of two or more blanks
// into the key and what it does, so that the second column lines up in any font; a line without
// such a gap (a heading, an empty line) spans both columns.
QString KeyListTable(const std::string& text);

// Shows the key list `text` (lines of a key, a gap of blanks and what the key does) as a table
// (KeyListTable) in a box of `parent` that stays open while the user goes on working; a second
// call brings the same box to the front. Returns it.
QMessageBox* ShowHelpBox(QWidget* parent, const QString& caption, const std::string& text);

// True for the keys that ask for a window's help: F1 and "?".
bool IsHelpKey(int key, const QString& text);

}  // namespace velk
