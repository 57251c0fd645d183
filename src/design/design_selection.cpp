#include "design/design_selection.h"

#include "app/box_text.h"
#include "app/text_conversion.h"
#include "response/response_cache.h"

namespace velk {

namespace {

ApproximationSettings SettingsOf(const Design& d, int number) {
  ApproximationSettings s;
  s.filterType = d.filterType;
  s.approximation = d.approximation;
  s.order = std::to_string(d.order);
  s.timeKind = d.timeKind;
  s.sampling = BoxText(d.samplingFrequency);
  s.amax = BoxText(d.Amax);
  s.amin = BoxText(d.Amin);
  s.title = d.title;
  s.number = std::to_string(number);
  return s;
}

}  // namespace

std::optional<ApproximationSettings> SelectDesign(Context& context, const std::string& numberText) {
  const int number = TextToInteger(numberText);
  DesignTable& table = context.table;
  if (number < 1 || number > table.designCount) return std::nullopt;
  table.currentDesign = number - 1;
  context.ui.HideWindow(WindowId::kPairing);
  context.ui.ShowWindow(WindowId::kApproximation);
  return SettingsOf(table.Current(), number);
}

void ClearDesign(Context& context) {
  Design& d = context.table.Current();
  d.approximated = false;
  d.biquadsDesigned = false;
  InvalidateResponse(context.responseCache);
  context.ui.HideWindow(WindowId::kRoots);
  LogMessage(context.log, "Design cleared");
}

void StoreTitle(Context& context, const std::string& title) {
  context.table.Current().title = title.substr(0, kMaxTitleLength);
}

}  // namespace velk
