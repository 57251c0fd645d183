#include "biquad/biquad_structure.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "core/plot_colors.h"

namespace velk {

namespace {

// Rows of the picture: the feedback line, the signal line, the middle (F and B) and the bottom
// (H) lines.
constexpr int kTop = 10;
constexpr int kSignal = 50;
constexpr int kMiddle = 92;
constexpr int kBottom = 124;

// A multiplier: a triangle 28 pixels long and 26 high around row y, pointing from `base` to
// `tip`, with its label inside near the base.
void Multiplier(Canvas& canvas, int base, int tip, int y, const std::string& label) {
  canvas.Line(base, y - 13, base, y + 13);
  canvas.Line(base, y - 13, tip, y);
  canvas.Line(base, y + 13, tip, y);
  const int textX = base < tip ? base + 2 : base - 2 - canvas.TextWidth(label);
  canvas.Text(textX, y - canvas.TextHeight() / 2, label);
}

// An adder: a circle of radius 10 around (x, y) with a plus inside.
void Adder(Canvas& canvas, int x, int y) {
  canvas.Ellipse(x - 10, y - 10, x + 11, y + 11);
  canvas.Line(x - 5, y, x + 5, y);
  canvas.Line(x, y - 5, x, y + 5);
}

// A delaying integrator, z^-1 / (1 - z^-1), as a box from x to x + 46 around the signal line.
void Integrator(Canvas& canvas, int x) {
  canvas.Rectangle(x, kSignal - 22, x + 47, kSignal + 23);
  canvas.Text(x + 12, kSignal - 2 - canvas.TextHeight(), "z^-1");
  canvas.Line(x + 4, kSignal, x + 42, kSignal);
  canvas.Text(x + 6, kSignal + 3, "1-z^-1");
}

void Terminal(Canvas& canvas, int x, int y) {
  canvas.Ellipse(x - 4, y - 4, x + 5, y + 5);
}

// A connection of three lines.
void Junction(Canvas& canvas, int x, int y) {
  canvas.SetBrushColor(kBlack);
  canvas.Ellipse(x - 2, y - 2, x + 3, y + 3);
  canvas.SetBrushColor(kWhite);
}

// Joins the points in order with straight lines.
void Path(Canvas& canvas, std::initializer_list<std::pair<int, int>> points) {
  const std::pair<int, int>* previous = nullptr;
  for (const auto& point : points) {
    if (previous) canvas.Line(previous->first, previous->second, point.first, point.second);
    previous = &point;
  }
}

}  // namespace

void DrawBiquadStructure(Canvas& canvas) {
  canvas.SetPenMode(PenMode::kCopy);
  canvas.SetPenStyle(PenStyle::kSolid);
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(kWhite);
  canvas.FillRect(0, 0, kStructureWidth, kStructureHeight);
  canvas.SetPenColor(kBlack);
  canvas.SetFontColor(kBlack);

  // Input, input adder, -1 (its output is r), A, first integrator (p), C, second integrator (q).
  Terminal(canvas, 6, kSignal);
  canvas.Text(2, kSignal + 6, "x");
  Path(canvas, {{10, kSignal}, {36, kSignal}});
  Adder(canvas, 46, kSignal);
  Path(canvas, {{56, kSignal}, {66, kSignal}});
  Multiplier(canvas, 66, 94, kSignal, "-1");
  Path(canvas, {{94, kSignal}, {126, kSignal}});
  Multiplier(canvas, 126, 154, kSignal, "A");
  Path(canvas, {{154, kSignal}, {166, kSignal}});
  Integrator(canvas, 166);
  Path(canvas, {{212, kSignal}, {248, kSignal}});
  Multiplier(canvas, 248, 276, kSignal, "C");
  Path(canvas, {{276, kSignal}, {288, kSignal}});
  Integrator(canvas, 288);
  Path(canvas, {{334, kSignal}, {382, kSignal}});

  // q back along the top into the input adder.
  Path(canvas, {{356, kSignal}, {356, kTop}, {46, kTop}, {46, kSignal - 10}});
  Junction(canvas, 356, kSignal);
  // p down to the middle line, which feeds F (back into the input adder) and B.
  Path(canvas, {{228, kSignal}, {228, kMiddle}});
  Junction(canvas, 228, kSignal);
  Junction(canvas, 228, kMiddle);
  Path(canvas, {{94, kMiddle}, {382, kMiddle}});
  Multiplier(canvas, 94, 66, kMiddle, "F");
  Path(canvas, {{66, kMiddle}, {46, kMiddle}, {46, kSignal + 10}});
  // r down to the bottom line, which feeds H; it crosses the middle line unconnected.
  Path(canvas, {{106, kSignal}, {106, kBottom}, {382, kBottom}});
  Junction(canvas, 106, kSignal);

  // L, B and H into the output adder, then the output.
  Multiplier(canvas, 382, 410, kSignal, "L");
  Multiplier(canvas, 382, 410, kMiddle, "B");
  Multiplier(canvas, 382, 410, kBottom, "H");
  Path(canvas, {{410, kSignal}, {440, kSignal}, {440, kMiddle - 10}});
  Path(canvas, {{410, kMiddle}, {430, kMiddle}});
  Path(canvas, {{410, kBottom}, {440, kBottom}, {440, kMiddle + 10}});
  Adder(canvas, 440, kMiddle);
  Path(canvas, {{450, kMiddle}, {474, kMiddle}});
  Terminal(canvas, 478, kMiddle);
  canvas.Text(474, kMiddle + 6, "y");
}

}  // namespace velk
