/*
 * Implements the Canvas interface without drawing anything. Each setter only stores the current
 * pen, brush or font state, and each shape or text call appends a Call holding its coordinates and
 * a copy of that state. Tests read the calls directly, or filter them with Of, Lines and
 * DottedLines, to check what was drawn and with which colours and styles.
 */
#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"

namespace velk::testing {

// A Canvas that records every drawing call together with the pen, brush and font state it was
// drawn with. Text is 6 pixels per character wide and 13 pixels high.
class RecordingCanvas : public Canvas {
 public:
  enum class Kind { kFillRect, kRectangle, kEllipse, kArc, kLine, kText };
  struct Call {
    Kind kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    Color penColor;
    PenStyle penStyle;
    PenMode penMode;
    Color brushColor;
    BrushStyle brushStyle;
    Color fontColor;
  };

  RecordingCanvas(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void SetPenColor(Color color) override { penColor_ = color; }
  void SetPenStyle(PenStyle style) override { penStyle_ = style; }
  void SetPenMode(PenMode mode) override { penMode_ = mode; }
  void SetBrushColor(Color color) override { brushColor_ = color; }
  void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
  void SetFontColor(Color color) override { fontColor_ = color; }

  void FillRect(int l, int t, int r, int b) override { Record(Kind::kFillRect, l, t, r, b); }
  void Rectangle(int l, int t, int r, int b) override { Record(Kind::kRectangle, l, t, r, b); }
  void Ellipse(int l, int t, int r, int b) override { Record(Kind::kEllipse, l, t, r, b); }
  // The four arc end-point arguments are dropped, so only the bounding box is recorded.
  void Arc(int l, int t, int r, int b, int, int, int, int) override {
    Record(Kind::kArc, l, t, r, b);
  }
  void Line(int x1, int y1, int x2, int y2) override { Record(Kind::kLine, x1, y1, x2, y2); }
  void Text(int x, int y, const std::string& text) override {
    // The text's box is recorded from its own width and height: for example, "abc" at (10, 20) is
    // stored as (10, 20, 28, 33).
    Record(Kind::kText, x, y, x + TextWidth(text), y + TextHeight(), text);
  }
  int TextWidth(const std::string& text) const override {
    return 6 * static_cast<int>(text.size());
  }
  int TextHeight() const override { return 13; }

  // The recorded calls of one kind, in drawing order.
  std::vector<Call> Of(Kind kind) const {
    std::vector<Call> result;
    for (const Call& call : calls) {
      if (call.kind == kind) result.push_back(call);
    }
    return result;
  }
  std::vector<Call> Lines() const { return Of(Kind::kLine); }
  // Keeps only the lines whose pen style was dotted when they were drawn, in drawing order.
  std::vector<Call> DottedLines() const {
    std::vector<Call> result;
    for (const Call& call : Lines()) {
      if (call.penStyle == PenStyle::kDotted) result.push_back(call);
    }
    return result;
  }

  std::vector<Call> calls;

 private:
  // The state is copied into each Call, so a setter called later does not change calls that are
  // already recorded.
  void Record(Kind kind, int x1, int y1, int x2, int y2, const std::string& text = "") {
    calls.push_back({kind, x1, y1, x2, y2, text, penColor_, penStyle_, penMode_, brushColor_,
                     brushStyle_, fontColor_});
  }

  int width_, height_;
  // Before any setter is called, the pen and font are white, the pen is solid in copy mode, and
  // the brush is solid black.
  Color penColor_{255, 255, 255};
  PenStyle penStyle_ = PenStyle::kSolid;
  PenMode penMode_ = PenMode::kCopy;
  Color brushColor_{0, 0, 0};
  BrushStyle brushStyle_ = BrushStyle::kSolid;
  Color fontColor_{255, 255, 255};
};

}  // namespace velk::testing
