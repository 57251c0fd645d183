#pragma once

#include <QString>

namespace velk {

// The folder the program's file dialogs start in: the folder of the file or folder last chosen in
// any of them, kept in the settings file (an INI file) when there is one so that the next start
// finds it too; before any choice, or when that folder is gone, the user's documents folder, or
// the home folder when there is none.
class DialogFolder {
 public:
  explicit DialogFolder(QString settingsFile = {});

  // The folder a dialog starts in.
  QString Start() const;
  // `fileName` in the folder a dialog starts in; a name that holds a folder already stays as it
  // is.
  QString StartWith(const QString& fileName) const;
  // A dialog answered `chosen`, a file (its folder is kept) or, with `isFolder`, a folder. An
  // empty answer (cancelled) keeps the folder as it was.
  void Remember(const QString& chosen, bool isFolder = false);

 private:
  QString settingsFile_;
  QString last_;
};

}  // namespace velk
