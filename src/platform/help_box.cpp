#include "platform/help_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace velk {

namespace {

// The column gap of a key list line: its longest run of two or more blanks (the first of equal
// runs), which the padding to the second column makes longer than any blanks inside the key
// ("G  M  P  D"). An empty match for a line without one.
QRegularExpressionMatch ColumnGap(const QString& line) {
  static const QRegularExpression blanks(QStringLiteral(" {2,}"));
  QRegularExpressionMatch longest;
  for (auto runs = blanks.globalMatch(line); runs.hasNext();) {
    const QRegularExpressionMatch run = runs.next();
    if (!longest.hasMatch() || run.capturedLength() > longest.capturedLength()) longest = run;
  }
  return longest;
}

}  // namespace

QString KeyListTable(const std::string& text) {
  // Blanks inside a cell ("G  M  P  D") are kept as typed.
  const auto cell = [](const QString& content, const QString& attributes, const QString& style) {
    return QStringLiteral("<td%1 style=\"white-space:pre;%2\">%3</td>")
        .arg(attributes, style, content.toHtmlEscaped());
  };
  QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
  for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch gap = ColumnGap(line);
    table += QStringLiteral("<tr>");
    if (gap.hasMatch() && gap.capturedStart() > 0 && gap.capturedEnd() < line.size()) {
      table +=
          cell(line.left(gap.capturedStart()), QString(), QStringLiteral("padding-right:16px"));
      table += cell(line.mid(gap.capturedEnd()), QString(), QString());
    } else {
      table += cell(line, QStringLiteral(" colspan=\"2\""), QString());
    }
    table += QStringLiteral("</tr>");
  }
  return table + QStringLiteral("</table>");
}

QMessageBox* ShowHelpBox(QWidget* parent, const QString& caption, const std::string& text) {
  const QString name = QStringLiteral("helpBox");
  auto* box = parent->findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly);
  if (!box) {
    box = new QMessageBox(QMessageBox::Information, caption, KeyListTable(text), QMessageBox::Close,
                          parent);
    box->setObjectName(name);
    box->setWindowModality(Qt::NonModal);
    box->setTextFormat(Qt::RichText);
  }
  box->show();
  box->raise();
  return box;
}

bool IsHelpKey(int key, const QString& text) {
  return key == Qt::Key_F1 || text == QLatin1String("?");
}

}  // namespace velk
