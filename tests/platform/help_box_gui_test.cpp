#include "platform/help_box.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWidget>
#include <string>
#include <vector>

#include "response/plot_key_help.h"
#include "roots/roots_key_help.h"

namespace velk {
namespace {

using Row = std::vector<std::string>;

// The cells of the table the HTML holds, row by row, as a reader of the box sees them; a cell
// spanning both columns is one entry.
std::vector<Row> TableRows(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::NextBlock);
  QTextTable* table = cursor.currentTable();
  std::vector<Row> rows;
  if (!table) return rows;
  for (int r = 0; r < table->rows(); ++r) {
    Row row;
    for (int c = 0; c < table->columns(); ++c) {
      const QTextTableCell cell = table->cellAt(r, c);
      if (cell.column() != c) continue;  // the rest of a spanning cell
      QTextCursor first = cell.firstCursorPosition();
      first.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      row.push_back(first.selectedText().toStdString());
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(KeyListTable, EachKeyAndWhatItDoesGetTheirOwnColumn) {
  const std::string text =
      "Heading line: keys\n"
      "\n"
      "Left button, drag    zoom into the square\n"
      "G  M  P  D           grid, mask on / off\n"
      "F1 or ?              this list";
  EXPECT_EQ(TableRows(KeyListTable(text)),
            (std::vector<Row>{{"Heading line: keys"},
                              {""},
                              {"Left button, drag", "zoom into the square"},
                              {"G  M  P  D", "grid, mask on / off"},
                              {"F1 or ?", "this list"}}));
}

TEST(KeyListTable, MarkupCharactersShowAsTyped) {
  EXPECT_EQ(TableRows(KeyListTable("< or , / > or .    left & right")),
            (std::vector<Row>{{"< or , / > or .", "left & right"}}));
}

// Both windows' lists: every line after the heading and the empty line splits into a key and a
// description, the description being the text from column 31 of the line, where both lists
// start their second column.
TEST(KeyListTable, TheWindowsKeyListsSplitAtTheirColumnGap) {
  constexpr std::size_t kDescriptionColumn = 31;
  for (const std::string& text : {ResponseKeyHelp(), RootsKeyHelp()}) {
    const std::vector<Row> rows = TableRows(KeyListTable(text));
    ASSERT_GT(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[1], Row{""});
    std::size_t start = text.find("\n\n") + 2;
    for (std::size_t r = 2; r < rows.size(); ++r, start = text.find('\n', start) + 1) {
      const std::string line = text.substr(start, text.find('\n', start) - start);
      ASSERT_EQ(rows[r].size(), 2u) << line;
      EXPECT_EQ(rows[r][1], line.substr(kDescriptionColumn)) << line;
    }
  }
}

TEST(ShowHelpBox, ShowsOneBoxPerWindowThatStaysOpenWhileTheUserWorks) {
  QWidget window;
  QMessageBox* box = ShowHelpBox(&window, QStringLiteral("Keys and mouse"), RootsKeyHelp());
  EXPECT_FALSE(box->isModal());
  EXPECT_EQ(box->textFormat(), Qt::RichText);
  EXPECT_EQ(ShowHelpBox(&window, QStringLiteral("Keys and mouse"), RootsKeyHelp()), box);
  EXPECT_EQ(TableRows(box->text())[2],
            (Row{"Left button, drag downwards", "zoom into the square"}));
  box->hide();
}

}  // namespace
}  // namespace velk
