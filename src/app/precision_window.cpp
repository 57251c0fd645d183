#include "app/precision_window.h"

#include <QFormLayout>
#include <QLineEdit>

namespace velk {

namespace {

QLineEdit* AddEdit(QFormLayout* form, const char* label, const char* text) {
  auto* edit = new QLineEdit(QString::fromLatin1(text));
  form->addRow(QString::fromLatin1(label), edit);
  return edit;
}

}  // namespace

Tfprecision::Tfprecision()
    : ToolWindow(QStringLiteral("Precision control parameters"), 466, 458, 298, 173) {
  auto* form = new QFormLayout(this);
  maxIterations = AddEdit(form, "Max. number of iterations", kDefaultMaxIterationsText);
  minRootTolerance = AddEdit(form, "Min. tol. for roots", kDefaultMinRootToleranceText);
  maxRootTolerance = AddEdit(form, "Max. tol. for roots", kDefaultMaxRootToleranceText);
  passesBeforeInversion =
      AddEdit(form, "Max. iter. before inversion", kDefaultPassesBeforeInversionText);
  optimizationTolerance = AddEdit(form, "Tol. for optimization", kDefaultOptimizationToleranceText);
}

PrecisionSettings Tfprecision::Settings() const {
  return {maxIterations->text().toStdString(), minRootTolerance->text().toStdString(),
          maxRootTolerance->text().toStdString(), passesBeforeInversion->text().toStdString(),
          optimizationTolerance->text().toStdString()};
}

}  // namespace velk
