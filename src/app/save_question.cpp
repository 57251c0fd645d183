/*
 * Shows a modal question with Save, Discard and Cancel and turns the button clicked into an
 * UnsavedAnswer.
 */
#include "app/save_question.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace velk {

UnsavedAnswer AskToSave(QWidget* parent, const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                  QString::fromStdString(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  // A box closed without clicking Save or Discard, for example by Escape, matches neither test
  // below and gives Cancel.
  const QAbstractButton* chosen = box.clickedButton();
  if (chosen == box.button(QMessageBox::Save)) return UnsavedAnswer::kSave;
  if (chosen == box.button(QMessageBox::Discard)) return UnsavedAnswer::kDiscard;
  return UnsavedAnswer::kCancel;
}

}  // namespace velk
