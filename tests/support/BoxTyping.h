#pragma once
// Typing into a field box as a user does: the focus goes into the box (the
// box left loses it), its text is selected and typed over letter by letter,
// umlauts too; an empty text deletes it.
#include "platform/TextBox.h"

#include <QTest>

inline void typeOver(TextBox& box, const QString& text) {
    QWidget* editor = box.editor();
    editor->setFocus();
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
