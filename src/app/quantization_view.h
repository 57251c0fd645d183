#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "biquad/quantization_analysis.h"
#include "biquad/quantization_request.h"
#include "biquad/section_rows.h"
#include "design/design_session.h"
#include "response/plot_response.h"
#include "roots/roots_plot.h"

class QLineEdit;

namespace velk {

class QuantizationWindow;

// The Quantisation window at work: "Analyse" quantises the current design's cascade in the chosen
// format and shows the analysis, "Log figures" writes it to the log, and while "Draw" is checked
// the quantised gain and roots are drawn over the design's own as long as the design and its
// cascade stay as they were analysed.
class QuantizationView {
 public:
  QuantizationView(QuantizationWindow& window, DesignSession& session,
                   std::function<void()> repaintPlots);

  // The overlays of the frequency response and roots plots; none while there is nothing to draw.
  const GainOverlay* ResponseOverlay();
  const RootsOverlay* RootsOverlayFor();
  // The number format of the analysis shown, while it still describes the current design's
  // cascade and the cascade could be quantised in it; none otherwise.
  std::optional<CoefficientFormat> FormatInForce() const;
  // Shows the word length and fraction bits of the format chosen (f32, q15, q31) for the current
  // design's cascade, whenever the format, the designs or the cascade may have changed.
  void ShowCoefficientBits();

 private:
  void Analyse();
  // Marks each box whose text cannot stand with its sentence and logs the refusals not shown
  // before; clears the others. The refusals, in window order.
  std::vector<std::string> CheckBoxes();
  std::vector<std::pair<QLineEdit*, QuantizationBox>> Boxes() const;
  void Log();
  // The analysis still describes the current design's cascade.
  bool Current() const;

  QuantizationWindow& window_;
  DesignSession& session_;
  std::function<void()> repaintPlots_;
  std::optional<QuantizationAnalysis> analysis_;
  int slot_ = -1;
  std::vector<SectionRow> rows_;  // the cascade analysed
  RootSet poles_;                 // and the design's poles (a new design keeps the old cascade)
  int poleCount_ = 0;
  GainOverlay gainOverlay_;
  RootsOverlay rootsOverlay_;
};

}  // namespace velk
