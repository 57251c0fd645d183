/*
 * Runs the Quantisation window. The constructor wires the window's buttons to Analyse, Log, a plot
 * repaint and the coefficient-bit display, and it clears box marks once their text is accepted.
 * Analyse checks the design and the three boxes and logs refusals. On success it keeps the
 * analysis with a snapshot of the slot, cascade rows and poles it was taken from. Current compares
 * that snapshot with the current design, and FormatInForce, ResponseOverlay and RootsOverlayFor
 * give nothing unless it still matches. The overlays are refilled in members on each call, and the
 * returned pointers point at those members.
 */
#include "app/quantization_view.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>
#include <utility>

#include "biquad/coefficient_bits.h"
#include "biquad/quantization_request.h"
#include "biquad/windows/quantization_window.h"
#include "platform/box_refusal.h"
#include "platform/radio_group.h"

namespace velk {

namespace {

// Rows must match one by one in the same order, so the same sections reordered count as a
// different cascade.
bool SameRows(const std::vector<SectionRow>& a, const std::vector<SectionRow>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].b != b[i].b || a[i].a != b[i].a) return false;
  }
  return true;
}

// Roots 1..count of a root set from a list.
void Fill(RootSet& set, int& count, const std::vector<std::complex<long double>>& roots) {
  // Index 0 of re and im is left as it was, and roots are stored from index 1. Roots beyond
  // kMaxDegree are dropped, so count ends at the smaller of roots.size() and kMaxDegree; 5 roots
  // fill indices 1..5 with count 5.
  count = 0;
  for (const auto& root : roots) {
    if (count >= kMaxDegree) break;
    ++count;
    set.re[static_cast<std::size_t>(count)] = root.real();
    set.im[static_cast<std::size_t>(count)] = root.imag();
  }
}

}  // namespace

QuantizationView::QuantizationView(QuantizationWindow& window, DesignSession& session,
                                   std::function<void()> repaintPlots)
    : window_(window), session_(session), repaintPlots_(std::move(repaintPlots)) {
  // The callbacks capture this, so the view must outlive the window's handlers.
  window_.onAnalyseClicked = [this] { Analyse(); };
  window_.onLogClicked = [this] { Log(); };
  window_.onDrawnChanged = [this] { repaintPlots_(); };
  window_.onFormatChanged = [this] { ShowCoefficientBits(); };
  // Filled at once, so the display matches the format selected before any change.
  ShowCoefficientBits();
  // A box's mark goes as soon as its text stands, or the format chosen no longer reads it.
  std::vector<QLineEdit*> boxes;
  for (const auto& [box, kind] : Boxes()) boxes.push_back(box);
  // Reads the settings afresh on each call. A box not among Boxes gets an empty refusal, that is,
  // it counts as accepted.
  const auto refusalOf = [this](QLineEdit* box) {
    for (const auto& [shown, kind] : Boxes()) {
      if (shown == box) return QuantizationBoxRefusal(kind, window_.Settings());
    }
    return std::string();
  };
  ClearRefusalsOnceAccepted(boxes, refusalOf);
  // A new format can make a refused box acceptable, so every box is rechecked. Only the ones now
  // accepted lose their mark; marks are set only by CheckBoxes.
  QObject::connect(window_.formatSelector, &RadioGroup::itemChanged, &window_, [this, refusalOf] {
    for (const auto& [box, kind] : Boxes()) {
      if (refusalOf(box).empty()) ClearBoxRefusal(box);
    }
  });
}

void QuantizationView::ShowCoefficientBits() {
  const QuantizationSettings settings = window_.Settings();
  static constexpr const char* kNames[] = {"f32", "q15", "q31"};
  // Only formats 0 to 2 index kNames; any other format leaves the boxes as the user typed them.
  if (settings.format < 0 || settings.format > 2) return;  // qW.F: the boxes are the user's
  // A rounding of 1 means truncate; every other value means nearest.
  const Rounding rounding = settings.rounding == 1 ? Rounding::kTruncate : Rounding::kNearest;
  const CoefficientFormat format = *ReadCoefficientFormat(kNames[settings.format], rounding).format;
  window_.ShowCoefficientBits(CoefficientBitsOf(format, session_.table.Current()));
}

// The rows alone could stay equal while the design's poles change, so the slot, the rows, the pole
// count and both pole arrays are all compared. A design that is now refused also makes the
// analysis stale.
bool QuantizationView::Current() const {
  const DesignTable& table = session_.table;
  if (!analysis_ || slot_ != table.currentDesign) return false;
  const Design& d = table.Current();
  return QuantizationRefusal(d).empty() && SameRows(CascadeRows(d).rows, rows_) &&
         d.filter.poleCount == poleCount_ && d.filter.poles.re == poles_.re &&
         d.filter.poles.im == poles_.im;
}

std::vector<std::string> QuantizationView::CheckBoxes() {
  std::vector<std::string> refusals;
  for (const auto& [box, kind] : Boxes()) {
    const std::string refusal = QuantizationBoxRefusal(kind, window_.Settings());
    if (refusal.empty()) {
      ClearBoxRefusal(box);
      continue;
    }
    // A refusal already shown at its box is in the log already.
    const QString message = QString::fromStdString(refusal);
    // BoxRefusal is the message already shown at the box. Comparing them keeps repeated presses of
    // Analyse without edits from logging the same refusal again.
    if (message != BoxRefusal(box)) {
      LogMessage(session_.log, "* Quantisation: %s", refusal.c_str());
    }
    ShowBoxRefusal(box, message);
    refusals.push_back(refusal);
  }
  return refusals;
}

// The order here is the window order, and CheckBoxes returns its refusals in it.
std::vector<std::pair<QLineEdit*, QuantizationBox>> QuantizationView::Boxes() const {
  return {{window_.wordBitsBox, QuantizationBox::kWordBits},
          {window_.fractionBitsBox, QuantizationBox::kFractionBits},
          {window_.allowanceBox, QuantizationBox::kAllowance}};
}

void QuantizationView::Analyse() {
  // Reset first, so a refused analysis leaves nothing current and the repaint below drops the
  // overlays.
  analysis_.reset();
  const Design& d = session_.table.Current();
  std::string refusal = QuantizationRefusal(d);
  QuantizationRequest request;
  // The boxes are checked only when the design itself can be quantised; a design refusal is shown
  // alone.
  if (refusal.empty()) {
    // CheckBoxes has already logged these refusals, so this branch does not log them again.
    if (const std::vector<std::string> refusals = CheckBoxes(); !refusals.empty()) {
      window_.ShowLines(refusals);
      repaintPlots_();
      return;
    }
    // The boxes may each stand and the request still be refused as a whole.
    request = ReadQuantizationRequest(window_.Settings());
    refusal = request.refusal;
  }
  if (!refusal.empty()) {
    window_.ShowLines({refusal});
    LogMessage(session_.log, "* Quantisation: %s", refusal.c_str());
    repaintPlots_();
    return;
  }
  analysis_ = AnalyzeQuantization(d, *request.format, request.allowance);
  // This snapshot is what Current later compares against.
  slot_ = session_.table.currentDesign;
  rows_ = CascadeRows(d).rows;
  poles_ = d.filter.poles;
  poleCount_ = d.filter.poleCount;
  window_.ShowLines(QuantizationLines(*analysis_));
  const std::string warning = StabilityWarning(*analysis_);
  if (!warning.empty()) LogMessage(session_.log, "* Quantisation: %s", warning.c_str());
  ShowCoefficientBits();
  repaintPlots_();
}

// Reanalyses when there is no analysis or it is stale, and logs only when that yields one. A
// refusal is logged inside Analyse, not here.
void QuantizationView::Log() {
  if (!Current()) Analyse();
  if (!analysis_) return;
  for (const std::string& line : QuantizationLines(*analysis_)) {
    LogMessage(session_.log, "%s", line.c_str());
  }
}

std::optional<CoefficientFormat> QuantizationView::FormatInForce() const {
  // Nothing is given either when the cascade could not be quantised in the analysed format.
  if (!Current() || !analysis_->cascade.refusal.empty()) return std::nullopt;
  return analysis_->cascade.format;
}

const GainOverlay* QuantizationView::ResponseOverlay() {
  if (!window_.Settings().drawn || !Current() || !analysis_->cascade.refusal.empty()) {
    return nullptr;
  }
  // The overlay receives w in the unit of samplingFrequency, and w / fs is the frequency the gain
  // function is evaluated at.
  const long double fs = session_.table.Current().request.samplingFrequency;
  // The lambda holds a pointer into analysis_, so gainOverlay_ is usable only until the next
  // Analyse resets or replaces it.
  const QuantizedCascade* cascade = &analysis_->cascade;
  const long double offset = analysis_->gainOffset;
  gainOverlay_ = {
      slot_,
      [cascade, fs, offset](long double w) { return QuantizedGainDb(*cascade, w / fs, offset); },
      QuantizedCurveLegend(slot_, *analysis_)};
  return &gainOverlay_;
}

const RootsOverlay* QuantizationView::RootsOverlayFor() {
  if (!window_.Settings().drawn || !Current() || !analysis_->cascade.refusal.empty()) {
    return nullptr;
  }
  std::vector<std::complex<long double>> poles, zeros;
  // Roots of all sections are joined in section order; Fill keeps at most kMaxDegree of each kind.
  for (const QuantizedSectionFigures& s : analysis_->sections) {
    poles.insert(poles.end(), s.poles.begin(), s.poles.end());
    zeros.insert(zeros.end(), s.zeros.begin(), s.zeros.end());
  }
  Fill(rootsOverlay_.poles, rootsOverlay_.poleCount, poles);
  Fill(rootsOverlay_.zeros, rootsOverlay_.zeroCount, zeros);
  return &rootsOverlay_;
}

}  // namespace velk
