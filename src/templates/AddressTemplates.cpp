/*
 * Fills a template for one address in two passes, address placeholders first and general variables
 * second, and picks the mask of the person sheet. The shorter overloads only supply an empty
 * encoder or the current captions and end in the four-argument one, which holds the whole
 * sequence. The mask search is independent of this and leaves its result in AutoSheetMasks.
 */
#include "templates/AddressTemplates.h"

#include "env/Folders.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"
#include "templates/AddressPlaceholders.h"
#include "templates/ValueSeals.h"
#include "templates/Variables.h"

#include <QFileInfo>

QString AutoSheetMasks;

QString AddressTemplateExpand(const QString& templateText, const QString& recordLine) {
    return AddressTemplateExpand(templateText, recordLine, {});
}

QString AddressTemplateExpand(const QString& templateText, const QString& recordLine,
                              const std::function<QString(const QString&)>& encode) {
    return AddressTemplateExpand(templateText, recordLine, PlaceholderCaptions(), encode);
}

QString AddressTemplateExpand(const QString& templateText, const QString& recordLine,
                              const QStringList& captions,
                              const std::function<QString(const QString&)>& encode) {
    // Both characters open general variables, so they are sealed inside inserted values. The seals
    // must be opened after VariablesExpand, or a field holding "%HOME%" would be expanded.
    const PlaceholderValueRule dataOnly{encode, QStringLiteral("{%")};
    const QString filled = AddressPlaceholdersRun(templateText, recordLine, captions, dataOnly);
    return ValueSealsOpen(VariablesExpand(filled));
}

QString TemplateFill(const QString& templateText, const QString& recordLine) {
    return AddressTemplateExpand(templateText, recordLine);
}

QString PersonSheetMaskChoose(const QString& maskNames) {
    AutoSheetMasks.clear();
    // Without given names this splits ";Personenbogen;", whose empty first and last pieces the
    // loop skips; otherwise it would look for a file named just ".msk".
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
