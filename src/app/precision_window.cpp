/*
 * Lays out the Precision control window as a form of five labelled line edits, each starting with
 * its default text. It returns their current texts together as PrecisionSettings, unchecked, so
 * the checks on them are left to the caller.
 */
#include "app/precision_window.h"

#include <QFormLayout>
#include <QLineEdit>

namespace velk {

namespace {

// Creates an edit holding the given text and adds it, with its label, as a new row of the form,
// which puts it in the form's widget. Returns it so the window can keep a pointer to the box.
QLineEdit* AddEdit(QFormLayout* form, const char* label, const char* text) {
  auto* edit = new QLineEdit(QString::fromLatin1(text));
  form->addRow(QString::fromLatin1(label), edit);
  return edit;
}

}  // namespace

PrecisionWindow::PrecisionWindow()
    : ToolWindow(QStringLiteral("Precision control parameters"), 466, 458, 298, 173) {
  auto* form = new QFormLayout(this);
  maxIterationsBox = AddEdit(form, "Max. number of iterations", kDefaultMaxIterationsText);
  minRootToleranceBox = AddEdit(form, "Min. tol. for roots", kDefaultMinRootToleranceText);
  maxRootToleranceBox = AddEdit(form, "Max. tol. for roots", kDefaultMaxRootToleranceText);
  passesBeforeInversionBox =
      AddEdit(form, "Max. iter. before inversion", kDefaultPassesBeforeInversionText);
  optimizationToleranceBox =
      AddEdit(form, "Tol. for optimization", kDefaultOptimizationToleranceText);
}

PrecisionSettings PrecisionWindow::Settings() const {
  // The braced list fills PrecisionSettings in the order the form lists its rows, from the
  // iteration limit to the optimisation tolerance.
  return {maxIterationsBox->text().toStdString(), minRootToleranceBox->text().toStdString(),
          maxRootToleranceBox->text().toStdString(), passesBeforeInversionBox->text().toStdString(),
          optimizationToleranceBox->text().toStdString()};
}

}  // namespace velk
