/*
 * Makes a label's text from a mask and a record line in three steps, and moves a cell position
 * forward or back over a sheet.
 */
#include "printing/LabelText.h"

#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "platform/StepRunner.h"
#include "templates/MaskApply.h"

QString LabelTextOf(const QString& maskName, const QString& recordLine) {
    return LabelTextOf(MaskFill(maskName), recordLine);
}

QString LabelTextOf(const MaskFill& fill, const QString& recordLine) {
    QString text;
    // Each step assigns text only when it succeeds, so a failed one leaves the previous result; if
    // the fill itself fails, the text stays empty.
    StepRunner run(QStringLiteral("Listendruck.EtiVorschau"), StepRunner::Mode::Quiet);
    run.step(1, [&] { text = fill(recordLine); });
    run.step(2, [&] { text = TextBlanksTrim(text); });
    run.step(3, [&] { text = ReplaceAll(text, QStringLiteral("\r\n\r\n\r\n"), QStringLiteral("\r\n\r\n")); });
    return text;
}

LabelPosition LabelPositionStep(LabelPosition at, int rows, int columns, int direction) {
    if (direction > 0) {
        if (++at.column >= columns) {
            at.column = 0;
            if (++at.row >= rows) at = {};
        }
        return at;
    }
    // Any direction not above 0 steps back. With 3 columns, row 1 column 0 goes to row 0 column 2.
    if (--at.column < 0) {
        at.column = columns - 1;
        if (--at.row < 0) at = {};
    }
    return at;
}
