// The listing has a dock of its own, and saving asks for the folder and before replacing files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/listing_window.h"
#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "design/windows/approximation_window.h"

namespace velk {
namespace {

struct ListingAndFiles : ::testing::Test {
  ListingAndFiles() {
    app.mainWindow->show();
    if (!QTest::qWaitForWindowExposed(app.mainWindow.get())) ADD_FAILURE() << "not shown";
    app.askFolder = [this](const std::string& start) {
      foldersOffered.push_back(start);
      return answer;
    };
    QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  }
  ~ListingAndFiles() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
  }
  void Command(MenuCommand command) {
    app.mainWindow->commandActions[static_cast<std::size_t>(command)]->trigger();
  }
  QString Log() const { return app.messagesWindow->logView->toPlainText(); }
  QString Listing() const { return app.listingWindow->listingView->toPlainText(); }
  // Answers the next question box with `button` and keeps its text.
  void AnswerNextQuestion(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << "no question was asked";
      question = box->text();
      box->button(button)->click();
    });
  }

  QTemporaryDir folder;
  Application app;
  std::string answer = folder.path().toStdString();
  std::vector<std::string> foldersOffered;
  QString question;
};

TEST_F(ListingAndFiles, AListingGoesToItsOwnDockAndCanBeSearched) {
  const QString logBefore = Log();
  Command(MenuCommand::kListDesign);
  EXPECT_TRUE(Listing().startsWith(QStringLiteral("Design #1 - filter1:")));
  EXPECT_EQ(Log(), logBefore) << "the log keeps its own lines";
  auto* dock = qobject_cast<QDockWidget*>(app.listingWindow->parentWidget());
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->isVisible());

  // A second listing replaces the first.
  Command(MenuCommand::kListDesign);
  EXPECT_EQ(Listing().count(QStringLiteral("Design #1 - filter1:")), 1);

  // Return in the find box selects the next occurrence: E(s) has six coefficients "a(".
  QPlainTextEdit& view = *app.listingWindow->listingView;
  app.listingWindow->findBox->setText(QStringLiteral("a("));
  QTest::keyClick(app.listingWindow->findBox, Qt::Key_Return);
  const int first = view.textCursor().position();
  EXPECT_EQ(view.textCursor().selectedText(), QStringLiteral("a("));
  QTest::keyClick(app.listingWindow->findBox, Qt::Key_Return);
  EXPECT_GT(view.textCursor().position(), first);
  EXPECT_EQ(view.textCursor().selectedText(), QStringLiteral("a("));
}

// The Listing window is read and copied: each root it shows reads back to the design's own long
// double, where six significant digits would not.
TEST_F(ListingAndFiles, TheListingShowsEveryDigitOfItsNumbers) {
  Command(MenuCommand::kListDesign);
  const QStringList lines = Listing().split(QLatin1Char('\n'));
  const int roots = static_cast<int>(lines.indexOf(QStringLiteral("Roots of E(s):")));
  ASSERT_GE(roots, 0);
  const Filter& filter = app.session.table.Current().filter;
  for (int k = 1; k <= filter.Es.degree; ++k) {
    const QString line = lines.value(roots + k);
    const QString prefix = QStringLiteral("x(%1):").arg(k, 2);
    ASSERT_TRUE(line.startsWith(prefix)) << line.toStdString();
    const std::string numbers = line.mid(static_cast<int>(prefix.size())).toStdString();
    char* end = nullptr;
    EXPECT_EQ(std::strtold(numbers.c_str(), &end), filter.poles.re[static_cast<std::size_t>(k)])
        << line.toStdString();
    EXPECT_EQ(std::strtold(end, nullptr), filter.poles.im[static_cast<std::size_t>(k)])
        << line.toStdString();
  }
}

TEST_F(ListingAndFiles, SavingAsksTheFolderRemembersItAndAsksBeforeReplacing) {
  Command(MenuCommand::kSaveDesign);
  ASSERT_EQ(foldersOffered.size(), 1u);
  const QDir dir(folder.path());
  EXPECT_EQ(dir.entryList(QDir::Files),
            (QStringList{"filter1.es", "filter1.ps", "filter1.res", "filter1.rps"}));

  // The second save starts at the folder chosen, and asks before replacing the four files.
  const int savedLines = static_cast<int>(Log().count(QStringLiteral("saved in file")));
  AnswerNextQuestion(QMessageBox::No);
  Command(MenuCommand::kSaveDesign);
  ASSERT_EQ(foldersOffered.size(), 2u);
  EXPECT_EQ(foldersOffered[1], answer);
  EXPECT_EQ(question, QStringLiteral("Replace 4 files in %1?").arg(folder.path()));
  EXPECT_EQ(Log().count(QStringLiteral("saved in file")), savedLines) << "No writes nothing";

  AnswerNextQuestion(QMessageBox::Yes);
  Command(MenuCommand::kSaveDesign);
  EXPECT_EQ(Log().count(QStringLiteral("saved in file")), savedLines + 4);

  // A cancelled folder writes nothing and asks nothing more.
  answer.clear();
  Command(MenuCommand::kSaveAllDesigns);
  EXPECT_EQ(Log().count(QStringLiteral("saved in file")), savedLines + 4);
}

}  // namespace
}  // namespace velk
