#pragma once
// Renaming a field's caption (for every address file of the data folder, and
// with it the placeholders of the data folder's masks) and a field box's
// tooltip (for the open address file), from the field's context menu.
#include <QString>
#include <QStringList>

#include <functional>

struct MaskRenameReport {
    int found = 0;
    int changed = 0;
    QStringList changedNames;
    // Masks that could not be read or written: left as they were.
    QStringList failedNames;
};

// Rewrites "{old}" and "{~old}" (any letter case) to the new caption in every
// "*.msk" of the folder. A mask whose text stays the same is not written; one
// whose change is only in letter case is written but not counted as changed.
// `reading` is told each mask's name before it is read.
MaskRenameReport MasksCaptionRename(const QString& folder, const QString& oldCaption,
                                    const QString& newCaption,
                                    const std::function<void(const QString&)>& reading = {});
QString MaskRenameReportText(const MaskRenameReport& report);

void mnuPopFeldBeschriftungÄndern_Click();
void mnuPopFeldToolTippÄndern_Click();
