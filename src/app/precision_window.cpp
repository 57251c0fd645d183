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
  timax = AddEdit(form, "Max. number of iterations", "50");
  ttolr = AddEdit(form, "Min. tol. for roots", "1e-11");
  ttolrmax = AddEdit(form, "Max. tol. for roots", "1e-9");
  tikmax = AddEdit(form, "Max. iter. before inversion", "1");
  ttolo = AddEdit(form, "Tol. for optimization", "1e-11");
}

}  // namespace velk
