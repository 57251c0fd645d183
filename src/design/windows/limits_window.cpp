/*
 * Shared base of the band-limit windows. A subclass constructor calls AddBox once per edge in
 * window order and then AddApplyButton. Each box is appended to edgeBoxes_, so its index there is
 * its window order, which EdgeBoxes exposes and LoadEdges fills by.
 */
#include "design/windows/limits_window.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace velk {

LimitsWindow::LimitsWindow(const QString& caption, int left, int top, int width, int height)
    : ToolWindow(caption, left, top, width, height), form_(new QFormLayout(this)) {}

QLineEdit* LimitsWindow::AddBox(const char* name, const char* label, const std::string& text) {
  auto* box = new QLineEdit(QString::fromStdString(text));
  box->setObjectName(QString::fromLatin1(name));
  form_->addRow(QString::fromLatin1(label), box);
  edgeBoxes_.push_back(box);
  return box;
}

void LimitsWindow::LoadEdges(const std::vector<std::string>& texts) {
  // Stops at the shorter of the two lists. Three texts for a two-box window fill both boxes and
  // ignore the third; one text fills only the first box, and the rest keep their text.
  for (std::size_t i = 0; i < texts.size() && i < edgeBoxes_.size(); ++i) {
    edgeBoxes_[i]->setText(QString::fromStdString(texts[i]));
  }
}

QPushButton* LimitsWindow::AddApplyButton(const char* name) {
  auto* button = new QPushButton(QStringLiteral("Apply"));
  button->setObjectName(QString::fromLatin1(name));
  form_->addRow(button);
  connect(button, &QPushButton::clicked, this, [this] {
    // Does nothing until onApplyClicked is set.
    if (onApplyClicked) onApplyClicked();
  });
  return button;
}

std::string LimitsWindow::TextOf(const QLineEdit* box) {
  return box->text().toStdString();
}

}  // namespace velk
