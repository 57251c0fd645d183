/*
 * GUI tests of the program's views through Application. F1 on the main window, or "?" on the Roots
 * window, opens a help box that is not modal and lists the keys of the plot. Each picture view
 * carries its own context actions, and "Copy picture" puts an image of the view's size on the
 * clipboard and logs "Picture copied". The fixture hides every top-level window on teardown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "biquad/biquad_structure.h"
#include "biquad/windows/structure_window.h"
#include "roots/windows/roots_window.h"
#include "support/gui_events.h"

namespace velk {
namespace {

using testing::SendKey;

struct ViewsFixture : ::testing::Test {
  ~ViewsFixture() override {
    // Hides every window a test showed, so that HelpBox and the clipboard checks of the next test
    // do not find leftovers.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }
  QString LastLogLine() const {
    return app.messagesWindow->logView->toPlainText().split(QLatin1Char('\n')).last();
  }
  // The visible help box of `window`, or none.
  static QMessageBox* HelpBox(QWidget* window) {
    // Returns the first visible message box among the window's children, or nullptr if there is
    // none.
    for (auto* box : window->findChildren<QMessageBox*>()) {
      if (box->isVisible()) return box;
    }
    return nullptr;
  }
  static QAction* Action(QWidget* widget, const char* text) {
    // Matches the action's text exactly; returns nullptr when no action matches.
    for (QAction* action : widget->actions()) {
      if (action->text() == QLatin1String(text)) return action;
    }
    return nullptr;
  }
  Application app;
};

TEST_F(ViewsFixture, FOneOrAQuestionMarkListsThePlotsKeysWithoutStoppingTheWork) {
  app.mainWindow->show();
  SendKey(app.mainWindow.get(), Qt::Key_F1);
  QMessageBox* box = HelpBox(app.mainWindow.get());
  ASSERT_NE(box, nullptr);
  // A box that is not modal lets the user go on working on the plot while it stays open.
  EXPECT_FALSE(box->isModal());
  QTextDocument shown;
  // The box text is HTML; turning it into plain text lets the key names be matched without their
  // tags.
  shown.setHtml(box->text());
  for (const char* key : {"Space, middle button", "Left / Right arrow", "G  M  P  D", "Z"}) {
    EXPECT_TRUE(shown.toPlainText().contains(QLatin1String(key))) << key;
  }
  box->hide();

  // The Roots window is shown first so that the "?" key reaches it.
  app.ShowWindow(WindowId::kRoots);
  SendKey(app.rootsWindow.get(), Qt::Key_Question, QStringLiteral("?"));
  box = HelpBox(app.rootsWindow.get());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QLatin1String("nearest pole or zero")));
}

TEST_F(ViewsFixture, CopyPictureCopiesEachViewAtItsSize) {
  app.mainWindow->show();
  app.ShowWindow(WindowId::kRoots);
  struct Case {
    QWidget* view;
    QSize size;
  } cases[] = {{app.mainWindow->responsePlot, app.mainWindow->responsePlot->size()},
               {app.rootsWindow->rootsPlot, app.rootsWindow->rootsPlot->size()},
               {app.structureWindow->structurePicture, QSize(kStructureWidth, kStructureHeight)}};
  for (const Case& c : cases) {
    ASSERT_EQ(c.view->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_NE(Action(c.view, "Save picture..."), nullptr);
    QAction* copy = Action(c.view, "Copy picture");
    ASSERT_NE(copy, nullptr);
    // The clipboard is cleared first, so an image left by an earlier case cannot pass the size
    // check.
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), c.size);
    EXPECT_EQ(LastLogLine(), QStringLiteral("Picture copied"));
  }
}

}  // namespace
}  // namespace velk
