/*
 * Returns the fixed help text of the poles and zeros plot: one action a line, with its keys or
 * buttons in the first column and their effect in the second.
 */
#include "roots/roots_key_help.h"

namespace velk {

std::string RootsKeyHelp() {
  return "Poles and zeros plot: keys act at the mouse pointer\n"
         "\n"
         "Left button, drag downwards    zoom into the square\n"
         "Space, middle button, drag     read the nearest pole or zero: Re, Im, w, Q\n"
         "Arrows                         move the view a quarter of its side\n"
         "+ / -                          zoom in / out about the centre\n"
         "Right button                   Save picture..., Copy picture\n"
         "F1 or ?                        this list";
}

}  // namespace velk
