/*
 * Builds a ready session: initialises the table and seeds the generator.
 */
#include "design/design_session.h"

namespace velk {

DesignSession::DesignSession(Ui& ui_) : ui(ui_) {
  InitDesignTable(table);
  random.Seed(1);
}

}  // namespace velk
