#pragma once
// The label of the file system that holds a path, as the system's device
// manager lists labels: one link per label in /dev/disk/by-label, its name
// the label (a blank and other bytes written "\x20"), pointing at the device.
#include <QString>

// "" when the file system has no label, the path does not exist or no list
// of labels can be read. `labelFolder` is for tests.
QString VolumeLabelGet(const QString& path,
                       const QString& labelFolder = QStringLiteral("/dev/disk/by-label"));
