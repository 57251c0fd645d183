#pragma once

#include <QString>

class QLineEdit;

namespace velk {

// The caption a box carries in its window: the label of its form row, else its accessible name,
// else its object name.
QString BoxCaption(const QLineEdit* box);

// Marks `box` as refused: a red frame, and `message` in a note just under the box and in its tool
// tip. The note goes when the box is edited or the mark is cleared.
void ShowBoxRefusal(QLineEdit* box, const QString& message);

// Takes the mark away.
void ClearBoxRefusal(QLineEdit* box);

// The message the box is marked with; empty when it is not marked.
QString BoxRefusal(const QLineEdit* box);

}  // namespace velk
