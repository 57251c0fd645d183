#include "platform/help_box.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

namespace velk {

QMessageBox* ShowHelpBox(QWidget* parent, const QString& caption, const std::string& text) {
  const QString name = QStringLiteral("helpBox");
  auto* box = parent->findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly);
  if (!box) {
    box = new QMessageBox(QMessageBox::Information, caption, QString::fromStdString(text),
                          QMessageBox::Close, parent);
    box->setObjectName(name);
    box->setWindowModality(Qt::NonModal);
    box->setTextFormat(Qt::PlainText);
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
  }
  box->show();
  box->raise();
  return box;
}

bool IsHelpKey(int key, const QString& text) {
  return key == Qt::Key_F1 || text == QLatin1String("?");
}

}  // namespace velk
