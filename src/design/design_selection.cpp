/*
 * Selects, clears and retitles the current slot of the session's design table, and turns a stored
 * request back into window texts. SelectDesign parses the number with ReadDesignNumber, moves the
 * 0-based currentDesign and returns the slot's settings as texts built by SettingsOf. EdgeTexts
 * rescales the stored edges into the unit the windows show now.
 */
#include "design/design_selection.h"

#include <cmath>
#include <cstdio>

#include "core/number_format.h"
#include "core/text_conversion.h"
#include "core/utf8_text.h"

namespace velk {

namespace {

// Enumerations go back to their selector item indexes, numbers to exact box texts, and `number` is
// the 1-based slot number.
ApproximationSettings SettingsOf(const Design& d, int number) {
  ApproximationSettings s;
  s.filterType = static_cast<int>(d.request.filterType);
  s.approximation = static_cast<int>(d.request.approximation);
  s.order = std::to_string(d.request.order);
  s.leastOrder = d.request.leastOrder;
  s.match = static_cast<int>(d.request.match);
  s.timeKind = static_cast<int>(d.request.timeKind);
  s.sampling = ExactBoxText(d.request.samplingFrequency);
  s.amax = ExactBoxText(d.request.Amax);
  s.amin = ExactBoxText(d.request.Amin);
  s.delayNormalized = d.request.delayNormalized;
  s.groupDelay = ExactBoxText(d.request.groupDelay);
  s.title = d.request.title;
  s.number = std::to_string(number);
  return s;
}

// The slot number the text names, or the reason it names none.
struct DesignNumber {
  int number = 0;
  std::string refusal;
};

// An empty refusal means the number was accepted. For example, "2.5" is refused as not whole, and
// "7" with 5 designs gives "Design number 7 is not from 1 to 5".
DesignNumber ReadDesignNumber(const std::string& text, int designCount) {
  long double value = 0;
  try {
    value = TextToNumber(text);
  } catch (const NotANumber&) {
    return {0, "Design number '" + text + "' is not a number"};
  }
  if (value != std::floor(value)) return {0, "Design number '" + text + "' is not a whole number"};
  // The range is 1-based and inclusive, so designCount itself is accepted.
  if (value < 1 || value > designCount) {
    char bound[64];
    std::snprintf(bound, sizeof bound, "%Lg", value);
    // A whole number that fits an int is shown as typed in full, a larger one as %Lg gives it.
    const std::string shown =
        std::fabs(value) < 1e15L ? std::to_string(static_cast<long long>(value)) : bound;
    return {0, "Design number " + shown + " is not from 1 to " + std::to_string(designCount)};
  }
  return {static_cast<int>(value), ""};
}

}  // namespace

std::optional<ApproximationSettings> SelectDesign(DesignSession& session,
                                                  const std::string& numberText) {
  DesignTable& table = session.table;
  // 1-based, for the refusal sentence.
  const int current = table.currentDesign + 1;
  const DesignNumber selected = ReadDesignNumber(numberText, table.designCount);
  if (!selected.refusal.empty()) {
    LogMessage(session.log, "%s; design %d stays current.", selected.refusal.c_str(), current);
    return std::nullopt;
  }
  // The table index is 0-based, hence the minus one.
  table.currentDesign = selected.number - 1;
  session.ui.ShowWindow(WindowId::kApproximation);
  return SettingsOf(table.Current(), selected.number);
}

std::vector<std::string> EdgeTexts(const DesignRequest& request, FrequencyUnit shownUnit) {
  // Scales from the request's unit to the shown one through rad/s. For example, an edge of 1 in a
  // unit worth 2π rad/s, shown in rad/s, gets a factor of 2π.
  const long double toShownUnit =
      RadiansPerSecondPerUnit(request.frequencyUnit) / RadiansPerSecondPerUnit(shownUnit);
  std::vector<std::string> texts;
  for (long double edge : request.edges) {
    // When the units match, the stored edge is written unscaled.
    texts.push_back(ExactBoxText(request.frequencyUnit == shownUnit ? edge : edge * toShownUnit));
  }
  return texts;
}

void ClearDesign(DesignSession& session) {
  Design& d = session.table.Current();
  const bool held = d.filter.designed;  // a slot that held no design has nothing to clear
  // Both the filter and the cascade flags are cleared.
  d.filter.designed = false;
  d.cascade.designed = false;
  // The views are told even when the slot held nothing.
  session.ui.DesignsChanged();
  if (held) LogMessage(session.log, "Design cleared");
}

void StoreTitle(DesignSession& session, const std::string& title) {
  // The cut counts code points, so a multi-byte character is never split.
  session.table.Current().request.title = FirstCodePoints(title, kMaxTitleLength);
}

}  // namespace velk
