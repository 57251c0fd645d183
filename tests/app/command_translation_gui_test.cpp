/*
 * Checks how each window's CommandTranslator turns key presses and mouse events on its paint box
 * into (character, x, y) commands. The commands are caught by replacing the translator's
 * procedure. The main and roots windows share one plot translation, checked by
 * ExpectPlotTranslation. The pairing window sends characters, button presses and every move under
 * rules of its own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

#include "app/main_window.h"
#include "biquad/windows/pairing_window.h"
#include "roots/windows/roots_window.h"
#include "support/gui_events.h"

namespace velk {
namespace {

using testing::SendKey;
using testing::SendMouse;

struct Command {
  char character;
  int x, y;
  friend bool operator==(const Command&, const Command&) = default;
};

// Lets gtest print a differing command readably in a failure message.
void PrintTo(const Command& c, std::ostream* os) {
  *os << "'" << c.character << "' at (" << c.x << ", " << c.y << ")";
}

using Commands = std::vector<Command>;

// A window with a paint box whose translated commands are recorded.
template <typename Window>
struct Recorded {
  // The window is declared before paintBox, so it is built by the time the member pointer reads
  // its paint box.
  explicit Recorded(PaintBox* Window::*box) : paintBox(window.*box) {
    // Every command is recorded instead of being carried out.
    window.translator.procedure = [this](char c, int x, int y) { commands.push_back({c, x, y}); };
    window.resize(300, 200);
  }
  Window window;
  PaintBox* paintBox;
  Commands commands;
};

template <typename Window>
void ExpectPlotTranslation(Recorded<Window>& r) {
  QWidget* box = r.paintBox;
  // Keys before any mouse move act at (0, 0).
  SendKey(&r.window, Qt::Key_Left);
  SendMouse(box, QEvent::MouseMove, 40, 30, Qt::NoButton, Qt::NoButton);  // records, sends nothing
  // In plot translation the arrows become '(', ')', '^' and '_'. A left press, a drag with it held
  // and any release become '{', '@' and 'U'. A middle press becomes '}', and a right press sends
  // nothing.
  SendKey(&r.window, Qt::Key_Left);
  SendKey(&r.window, Qt::Key_Right);
  SendKey(&r.window, Qt::Key_Up);
  SendKey(&r.window, Qt::Key_Down);
  SendKey(&r.window, Qt::Key_A, QStringLiteral("a"));
  SendKey(&r.window, Qt::Key_Plus, QStringLiteral("+"));
  SendKey(&r.window, Qt::Key_Space, QStringLiteral(" "));
  SendKey(&r.window, Qt::Key_Shift);  // no character: nothing
  SendMouse(box, QEvent::MouseButtonPress, 50, 60, Qt::LeftButton, Qt::LeftButton);
  SendMouse(box, QEvent::MouseMove, 55, 65, Qt::NoButton, Qt::LeftButton);
  SendMouse(box, QEvent::MouseButtonRelease, 56, 66, Qt::LeftButton, Qt::NoButton);
  SendMouse(box, QEvent::MouseButtonPress, 70, 80, Qt::MiddleButton, Qt::MiddleButton);
  SendMouse(box, QEvent::MouseMove, 71, 81, Qt::NoButton, Qt::MiddleButton);  // not the left one
  SendMouse(box, QEvent::MouseButtonRelease, 72, 82, Qt::MiddleButton, Qt::NoButton);
  SendMouse(box, QEvent::MouseButtonPress, 90, 91, Qt::RightButton, Qt::RightButton);
  SendMouse(box, QEvent::MouseButtonRelease, 92, 93, Qt::RightButton, Qt::NoButton);
  // Moves update the position even when they send nothing, so Z takes the middle button drag's
  // last point.
  SendKey(&r.window, Qt::Key_Z, QStringLiteral("Z"));  // at the last move, (71, 81)

  const Commands expected = {{'(', 0, 0},   {'(', 40, 30}, {')', 40, 30}, {'^', 40, 30},
                             {'_', 40, 30}, {'a', 40, 30}, {'+', 40, 30}, {' ', 40, 30},
                             {'{', 50, 60}, {'@', 55, 65}, {'U', 56, 66}, {'}', 70, 80},
                             {'U', 72, 82}, {'U', 92, 93}, {'Z', 71, 81}};
  EXPECT_EQ(r.commands, expected);
}

TEST(CommandTranslation, MainWindowEventsBecomePlotCommands) {
  Recorded<MainWindow> r(&MainWindow::responsePlot);
  ExpectPlotTranslation(r);
}

TEST(CommandTranslation, RootsWindowEventsBecomePlotCommands) {
  Recorded<RootsWindow> r(&RootsWindow::rootsPlot);
  ExpectPlotTranslation(r);
}

TEST(CommandTranslation, PairingWindowSendsCharactersPressesAndEveryMove) {
  // Here every move sends 'x', while releases and right presses send nothing.
  Recorded<PairingWindow> r(&PairingWindow::pairingView);
  QWidget* box = r.paintBox;
  SendMouse(box, QEvent::MouseMove, 10, 20, Qt::NoButton, Qt::NoButton);
  SendKey(&r.window, Qt::Key_3, QStringLiteral("3"));
  SendKey(&r.window, Qt::Key_Left);  // arrows are not routed here
  SendMouse(box, QEvent::MouseButtonPress, 30, 40, Qt::LeftButton, Qt::LeftButton);
  SendMouse(box, QEvent::MouseButtonRelease, 30, 40, Qt::LeftButton, Qt::NoButton);  // nothing
  SendMouse(box, QEvent::MouseButtonPress, 31, 41, Qt::MiddleButton, Qt::MiddleButton);
  // Left and middle held together: the left one wins.
  SendMouse(box, QEvent::MouseButtonPress, 32, 42, Qt::MiddleButton,
            Qt::LeftButton | Qt::MiddleButton);
  SendMouse(box, QEvent::MouseButtonPress, 33, 43, Qt::RightButton, Qt::RightButton);  // nothing
  SendMouse(box, QEvent::MouseMove, 50, 60, Qt::NoButton, Qt::LeftButton);
  // Return arrives as its character '\r' at the last move's position.
  SendKey(&r.window, Qt::Key_Return, QStringLiteral("\r"));

  const Commands expected = {{'x', 10, 20}, {'3', 10, 20}, {'{', 30, 40}, {'}', 31, 41},
                             {'{', 32, 42}, {'x', 50, 60}, {'\r', 50, 60}};
  EXPECT_EQ(r.commands, expected);
}

}  // namespace
}  // namespace velk
