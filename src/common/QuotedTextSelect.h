#pragma once
// Selects the text between the double quotes around the cursor of a text
// box, so a placeholder value in quotes can be overtyped at once.
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class TextBox;

// `selectionStart` counts the characters before the cursor. When a double
// quote stands before and after the cursor on the same line, the selection
// becomes the text between them and true is returned; otherwise nothing changes.
bool QuotedTextSelect(const QString& text, int& selectionStart, int& selectionLength);
void QuotedTextSelect(QLineEdit& box);
void QuotedTextSelect(QPlainTextEdit& box);
void QuotedTextSelect(TextBox& box);
