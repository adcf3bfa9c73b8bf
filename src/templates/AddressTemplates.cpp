#include "templates/AddressTemplates.h"

#include "common/MessageText.h"
#include "env/Folders.h"
#include "platform/Paths.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"
#include "templates/AddressPlaceholders.h"
#include "templates/Variables.h"

#include <QFileInfo>

QString AutoSheetMasks;

QString TemplateFill(const QString& templateText, const QString& recordLine) {
    QString text = templateText;
    QString marked;
    if (ActiveFieldIndex >= 0 && ActiveFieldIndex < FieldCount)
        marked = Trim(addressWindow().Feld(ActiveFieldIndex).SelText());
    text = ReplaceAll(text, QStringLiteral("{Markierung}"), marked);
    text = AddressPlaceholdersExpand(text, recordLine);
    return VariablesExpand(text);
}

QString PersonSheetMaskChoose(const QString& maskNames) {
    AutoSheetMasks.clear();
    const QStringList candidates = (Trim(maskNames) + QStringLiteral(";Personenbogen;")).split(u';');
    for (const QString& candidate : candidates) {
        if (candidate.isEmpty()) continue;
        const QString path = paths::findCaseInsensitive(DataFolder(), candidate + QStringLiteral(".msk"));
        const QFileInfo info(path);
        if (info.isFile()) {
            AutoSheetMasks = info.completeBaseName();
            break;
        }
    }
    return AutoSheetMasks;
}
