#include "design/design_selection.h"

#include "core/number_format.h"
#include "core/text_conversion.h"

namespace velk {

namespace {

ApproximationSettings SettingsOf(const Design& d, int number) {
  ApproximationSettings s;
  s.filterType = static_cast<int>(d.request.filterType);
  s.approximation = static_cast<int>(d.request.approximation);
  s.order = std::to_string(d.request.order);
  s.timeKind = static_cast<int>(d.request.timeKind);
  s.sampling = BoxText(d.request.samplingFrequency);
  s.amax = BoxText(d.request.Amax);
  s.amin = BoxText(d.request.Amin);
  s.title = d.request.title;
  s.number = std::to_string(number);
  return s;
}

}  // namespace

std::optional<ApproximationSettings> SelectDesign(DesignSession& session,
                                                  const std::string& numberText) {
  DesignTable& table = session.table;
  const int current = table.currentDesign + 1;
  int number = 0;
  try {
    number = TextToInteger(numberText);
  } catch (const NotANumber&) {
    LogMessage(session.log, "Design number '%s' is not a number; design %d stays current.",
               numberText.c_str(), current);
    return std::nullopt;
  }
  if (number < 1 || number > table.designCount) {
    LogMessage(session.log, "Design number %d is not from 1 to %d; design %d stays current.",
               number, table.designCount, current);
    return std::nullopt;
  }
  table.currentDesign = number - 1;
  session.ui.HideWindow(WindowId::kPairing);
  session.ui.ShowWindow(WindowId::kApproximation);
  return SettingsOf(table.Current(), number);
}

void ClearDesign(DesignSession& session) {
  Design& d = session.table.Current();
  d.filter.designed = false;
  d.cascade.designed = false;
  session.ui.DesignsChanged();
  session.ui.HideWindow(WindowId::kRoots);
  LogMessage(session.log, "Design cleared");
}

void StoreTitle(DesignSession& session, const std::string& title) {
  session.table.Current().request.title = title.substr(0, kMaxTitleLength);
}

}  // namespace velk
