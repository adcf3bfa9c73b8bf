#pragma once
// The file operations of template management, without a window.
#include <QString>

// The name a copy or rename offers: the template's name without its
// extension ("_Brief.doc" offers "_Brief").
QString TemplateOfferedName(const QString& templateName);
// The new template's file name: the answer, "." and the template's extension
// (none when the template has none).
QString TemplateTargetName(const QString& answer, const QString& templateName);
// True when both paths name one file (a name differing in case on a share
// that ignores case, or a hard link).
bool SameFile(const QString& a, const QString& b);
// The source copied to the target: the target is replaced only by the
// finished copy. False when it failed; the target is then as it was.
bool TemplateCopy(const QString& source, const QString& target);
// The source renamed to the target, replacing it. When both are one file the
// name changes through a temporary name and nothing is removed but the old
// name. False when it failed; then the source keeps its name.
bool TemplateRename(const QString& source, const QString& target);
