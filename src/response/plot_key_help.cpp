/*
 * Holds the fixed help texts of the frequency and time response plots. Each is returned as one
 * string: a title line, a blank line, then one key or mouse action per line with its description
 * starting in a fixed column. The time plot's list is the frequency plot's without the keys that
 * only mean something there: the scale toggle and the mask, phase and delay switches.
 */
#include "response/plot_key_help.h"

namespace velk {

std::string ResponseKeyHelp() {
  // The descriptions are padded with spaces to one column, so the list lines up only in a
  // fixed-width font; a new line here must keep that padding.
  return "Frequency response plot: keys act at the mouse pointer\n"
         "\n"
         "Left button, drag down-right   zoom into the rectangle\n"
         "Z                              back to the view before the last zoom\n"
         "Space, middle button, drag     cursor at the pointer: F, G, P, D read-out\n"
         "Left / Right arrow             cursor one point left / right\n"
         "Up / Down arrow                gain range up / down a quarter\n"
         "+ / -                          gain range halved / doubled (the top moves)\n"
         "A / R                          frequency range halved / doubled\n"
         "< or , / > or .                frequency range left / right\n"
         "L                              linear / logarithmic frequency scale\n"
         "G  M  P  D                     grid, limits mask, phase, delay on / off\n"
         "Right button                   Save picture..., Copy picture\n"
         "F1 or ?                        this list";
}

std::string TimeKeyHelp() {
  // The arrows move the cursor by one sample in a digital response instead of one plotted point; G
  // is the only on and off switch this plot has.
  return "Time response plot: keys act at the mouse pointer\n"
         "\n"
         "Left button, drag down-right   zoom into the rectangle\n"
         "Z                              back to the view before the last zoom\n"
         "Space, middle button, drag     cursor at the pointer: time and values\n"
         "Left / Right arrow             cursor one point (digital: one sample) left / right\n"
         "Up / Down arrow                value range up / down a quarter\n"
         "+ / -                          value range halved / doubled (the top moves)\n"
         "A / R                          time range halved / doubled\n"
         "< or , / > or .                time range left / right\n"
         "G                              grid on / off\n"
         "Right button                   Save picture..., Copy picture\n"
         "F1 or ?                        this list";
}

}  // namespace velk
