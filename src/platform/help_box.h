#pragma once

#include <QString>
#include <string>

class QMessageBox;
class QWidget;

namespace velk {

// Shows `text` (lines in columns, in a fixed-width font) in a box of `parent` that stays open
// while the user goes on working; a second call brings the same box to the front. Returns it.
QMessageBox* ShowHelpBox(QWidget* parent, const QString& caption, const std::string& text);

// True for the keys that ask for a window's help: F1 and "?".
bool IsHelpKey(int key, const QString& text);

}  // namespace velk
