/*
 * Constructs the tool window titled "Irregular filter specifications".
 */
#include "design/irregular_window.h"

namespace velk {

Tfirregular::Tfirregular()
    : ToolWindow(QStringLiteral("Irregular filter specifications"), 466, 219, 295, 232) {}

}  // namespace velk
