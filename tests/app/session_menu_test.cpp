/*
 * Tests the pure session functions with no windows: the update of the recent sessions list, the
 * adding of the session extension to a chosen name, and the text whose equality decides whether
 * designs differ from a saved session. Each test runs a table of cases, and SCOPED_TRACE names the
 * case that fails.
 */
#include "app/session_menu.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

using Paths = std::vector<std::string>;

// The list keeps at most eight paths: a ninth drops the oldest, /8, while moving /8 up keeps all
// eight. A path already in the list is moved to the front, never added twice.
TEST(RecentSessions, TheFileUsedComesFirstOnceAndTheOldestFallOff) {
  struct Case {
    const char* what;
    Paths recent;
    std::string path;
    Paths expected;
  } cases[] = {
      {"empty", {}, "/a.velk", {"/a.velk"}},
      {"new", {"/a.velk", "/b.velk"}, "/c.velk", {"/c.velk", "/a.velk", "/b.velk"}},
      {"moved up", {"/a.velk", "/b.velk", "/c.velk"}, "/c.velk", {"/c.velk", "/a.velk", "/b.velk"}},
      {"already first", {"/a.velk", "/b.velk"}, "/a.velk", {"/a.velk", "/b.velk"}},
      {"ninth",
       {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
       "/9",
       {"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
      {"eighth moved up",
       {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
       "/8",
       {"/8", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AddRecentSession(c.recent, c.path), c.expected);
  }
}

// Only the last part of the path is looked at, and a leading dot does not start an extension, so
// ".filters" becomes ".filters.velk". Any other extension, such as ".json", is kept as it stands.
TEST(SessionExtension, IsAddedOnlyToANameWithoutOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/u/filters", "/home/u/filters.velk"},
      {"/home/u/filters.velk", "/home/u/filters.velk"},
      {"/home/u/filters.json", "/home/u/filters.json"},
      {"/home/u.d/filters", "/home/u.d/filters.velk"},  // a dot in a folder is not the name's
      {"/home/u/.filters", "/home/u/.filters.velk"},    // a hidden name has no extension
      {"filters", "filters.velk"},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(WithSessionExtension(path), expected);
  }
}

TEST(DesignsText, LeavesOutTheLayoutTheSlotShownAndAnAutomaticDelayRange) {
  Session a;
  Session b = a;
  b.windowGeometry = "AdnQywAD";
  b.windowState = "AAAA/wAA";
  EXPECT_EQ(DesignsText(a), DesignsText(b));
  b.plot.delayMin = "-3";
  EXPECT_EQ(DesignsText(a), DesignsText(b)) << "the plot chose the range";
  b.plot.automaticDelay = false;
  a.plot.automaticDelay = false;
  // Both sessions now have a typed range, so b's delayMin of "-3" against a's default makes the
  // texts differ.
  EXPECT_NE(DesignsText(a), DesignsText(b)) << "the user typed the range";
  b = a;
  // designs[2] is the third slot.
  b.designs[2].request.order = 7;
  EXPECT_NE(DesignsText(a), DesignsText(b));
  b = a;
  b.current = 3;
  EXPECT_EQ(DesignsText(a), DesignsText(b)) << "showing another slot changes no design";
}

}  // namespace
}  // namespace velk
