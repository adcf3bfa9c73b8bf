#include "maintenance/QualityCommands.h"

#include "records/WindowMenu.h"
#include "search/Selektion.h"

void mnuQuali_Click(int index) {
    if (index == 1) SelektionJobStart(QStringLiteral("201"));
    if (index == 2) SelektionJobStart(QStringLiteral("202"));
}

void MaintenanceCommandsRegister(WindowMenu& menu) {
    const QString name = QStringLiteral("mnuQuali");
    menu.setHandler(name, mnuQuali_Click);
    for (int index : {0, 3, 4, 5})
        if (menu.exists(name, index)) menu.setEnabled(name, index, false);
}
