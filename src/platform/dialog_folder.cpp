/*
 * Keeps the folder file dialogs start in, read once from the INI settings file at construction and
 * written back on each Remember; Start checks that the folder still exists.
 */
#include "platform/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace velk {

namespace {

constexpr char kLastFolderKey[] = "dialogs/lastFolder";

}  // namespace

DialogFolder::DialogFolder(QString settingsFile) : settingsFile_(std::move(settingsFile)) {
  // Without a settings file the folder lives only in memory.
  if (settingsFile_.isEmpty()) return;
  const QSettings settings(settingsFile_, QSettings::IniFormat);
  last_ = settings.value(QString::fromLatin1(kLastFolderKey)).toString();
}

QString DialogFolder::Start() const {
  if (!last_.isEmpty() && QFileInfo(last_).isDir()) return last_;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

QString DialogFolder::StartWith(const QString& fileName) const {
  // Any slash counts as a folder part, so "a/b.txt" comes back unchanged, not joined to the start
  // folder.
  if (fileName.contains(QLatin1Char('/'))) return fileName;
  return QDir(Start()).filePath(fileName);
}

void DialogFolder::Remember(const QString& chosen, bool isFolder) {
  if (chosen.isEmpty()) return;
  const QFileInfo info(chosen);
  last_ = isFolder ? info.absoluteFilePath() : info.absolutePath();
  if (settingsFile_.isEmpty()) return;
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.setValue(QString::fromLatin1(kLastFolderKey), last_);
}

}  // namespace velk
