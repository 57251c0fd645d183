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
  timax = AddEdit(form, "Max. number of iterations", kDefaultTimaxText);
  ttolr = AddEdit(form, "Min. tol. for roots", kDefaultTtolrText);
  ttolrmax = AddEdit(form, "Max. tol. for roots", kDefaultTtolrmaxText);
  tikmax = AddEdit(form, "Max. iter. before inversion", kDefaultTikmaxText);
  ttolo = AddEdit(form, "Tol. for optimization", kDefaultTtoloText);
}

PrecisionSettings Tfprecision::Settings() const {
  return {timax->text().toStdString(), ttolr->text().toStdString(), ttolrmax->text().toStdString(),
          tikmax->text().toStdString(), ttolo->text().toStdString()};
}

}  // namespace velk
