#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFont>

QVariant ScriptedDialogs::next(const DialogCall& call) {
    m_calls.push_back(call);
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected dialog " << call.kind.toStdString() << " \"" << call.title.toStdString()
                      << "\": " << call.text.toStdString();
        return QVariant();
    }
    QVariant v = m_answers.front();
    m_answers.pop_front();
    return v;
}

int ScriptedDialogs::msgBox(const QString& prompt, int style, const QString& title) {
    const QVariant v = next({QStringLiteral("MsgBox"), title, prompt, style, dialogHelp().topic});
    if (!v.isValid()) return (style & 7) == vbOKOnly ? vbOK : vbCancel;
    return v.toInt();
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText) {
    const QVariant v = next({QStringLiteral("InputBox"), title, prompt, 0, dialogHelp().topic});
    Q_UNUSED(defaultText);
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& r) {
    const QVariant v = next({QStringLiteral("OpenFile"), r.title, r.initialDir + u'|' + r.fileName, 0});
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

std::optional<QStringList> ScriptedDialogs::openFiles(const FileDialogRequest& r) {
    const QVariant v = next({QStringLiteral("OpenFiles"), r.title, r.initialDir + u'|' + r.fileName, 0});
    if (!v.isValid()) return std::nullopt;
    return v.toStringList();
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest& r) {
    DialogCall call{QStringLiteral("SaveFile"), r.title, r.initialDir + u'|' + r.fileName, 0};
    call.askReplace = r.askReplace;
    const QVariant v = next(call);
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

std::optional<QString> ScriptedDialogs::pickFolder(const QString& title, const QString& initialDir) {
    const QVariant v = next({QStringLiteral("Folder"), title, initialDir, 0});
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

std::optional<QFont> ScriptedDialogs::pickFont(const QFont& initial, const QString& title) {
    const QVariant v = next({QStringLiteral("Font"), title, initial.family(), 0});
    if (!v.isValid()) return std::nullopt;
    return v.value<QFont>();
}

std::optional<QColor> ScriptedDialogs::pickColor(const QColor& initial, const QString& title) {
    const QVariant v = next({QStringLiteral("Color"), title, initial.name(), 0});
    if (!v.isValid()) return std::nullopt;
    return v.value<QColor>();
}

std::optional<PrintSetupResult> ScriptedDialogs::printSetup(const QString& title) {
    const QVariant v = next({QStringLiteral("Print"), title, QString(), 0});
    if (!v.isValid()) return std::nullopt;
    PrintSetupResult r;
    r.printerName = v.toString();
    return r;
}
