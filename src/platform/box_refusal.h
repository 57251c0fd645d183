#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;

namespace velk {

// The caption a box carries in its window: the label of its form row, else its accessible name,
// else its object name.
QString BoxCaption(const QLineEdit* box);

// Marks `box` as refused: a red frame, and `message` in its tool tip and in a note that the box's
// own layout places right under it (a row of its own in a form, under the box in its cell
// elsewhere), so that the note moves the controls below instead of covering them.
void ShowBoxRefusal(QLineEdit* box, const QString& message);

// Takes the mark away.
void ClearBoxRefusal(QLineEdit* box);

// The message the box is marked with; empty when it is not marked.
QString BoxRefusal(const QLineEdit* box);

// Keeps the marks of `boxes` true to their texts: whenever the text of one of them changes, typed
// or set by the program (a slot change, Undo, a session load), each marked box that `refusalOf`
// no longer refuses loses its mark. A box still refused keeps its mark until it is checked again.
// Boxes not watched lose their mark as soon as the user edits them.
void ClearRefusalsOnceAccepted(const std::vector<QLineEdit*>& boxes,
                               const std::function<std::string(QLineEdit*)>& refusalOf);

}  // namespace velk
