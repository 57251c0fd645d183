#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "biquad/biquad_structure.h"
#include "biquad/windows/circuit_window.h"
#include "roots/windows/roots_window.h"
#include "support/gui_events.h"

namespace velk {
namespace {

using testing::SendKey;

struct ViewsFixture : ::testing::Test {
  ~ViewsFixture() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }
  QString LastLogLine() const {
    return app.fmessages->tty1->toPlainText().split(QLatin1Char('\n')).last();
  }
  // The visible help box of `window`, or none.
  static QMessageBox* HelpBox(QWidget* window) {
    for (auto* box : window->findChildren<QMessageBox*>()) {
      if (box->isVisible()) return box;
    }
    return nullptr;
  }
  static QAction* Action(QWidget* widget, const char* text) {
    for (QAction* action : widget->actions()) {
      if (action->text() == QLatin1String(text)) return action;
    }
    return nullptr;
  }
  Application app;
};

TEST_F(ViewsFixture, FOneOrAQuestionMarkListsThePlotsKeysWithoutStoppingTheWork) {
  app.ffrequency->show();
  SendKey(app.ffrequency.get(), Qt::Key_F1);
  QMessageBox* box = HelpBox(app.ffrequency.get());
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isModal());
  for (const char* key : {"Space, middle button", "Left / Right arrow", "G  M  P  D", "Z "}) {
    EXPECT_TRUE(box->text().contains(QLatin1String(key))) << key;
  }
  box->hide();

  app.froots->show();
  SendKey(app.froots.get(), Qt::Key_Question, QStringLiteral("?"));
  box = HelpBox(app.froots.get());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QLatin1String("nearest pole or zero")));
}

TEST_F(ViewsFixture, CopyPictureCopiesEachViewAtItsSize) {
  app.ffrequency->show();
  app.froots->show();
  struct Case {
    QWidget* view;
    QSize size;
  } cases[] = {{app.ffrequency->cfrequency, app.ffrequency->cfrequency->size()},
               {app.froots->croots, app.froots->croots->size()},
               {app.fcircuit->Image1, QSize(kStructureWidth, kStructureHeight)}};
  for (const Case& c : cases) {
    ASSERT_EQ(c.view->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_NE(Action(c.view, "Save picture..."), nullptr);
    QAction* copy = Action(c.view, "Copy picture");
    ASSERT_NE(copy, nullptr);
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), c.size);
    EXPECT_EQ(LastLogLine(), QStringLiteral("Picture copied"));
  }
}

}  // namespace
}  // namespace velk
