/*
 * Routes every message box, input box and picker through one replaceable Dialogs object, and holds
 * the state that goes with them: the parent widget, the help of the current box and the function
 * that opens a help topic. Each of these lives in a static inside its own accessor function, so it
 * exists from the first use on, whatever order the program's statics start in.
 */
#include "Dialogs.h"

#include "QtDialogs.h"

#include <QPointer>
#include <QWidget>

namespace {

std::unique_ptr<Dialogs>& slot() {
    static std::unique_ptr<Dialogs> impl;
    return impl;
}

// A QPointer turns null when its widget is destroyed, so dialogParent() then returns nullptr and
// not a dangling pointer.
QPointer<QWidget>& parentSlot() {
    static QPointer<QWidget> parent;
    return parent;
}

} // namespace

// Created on demand, which is why setDialogs(nullptr) is enough to bring the Qt dialogs back. A
// reference from here must not be kept across setDialogs, which destroys the object.
Dialogs& dialogs() {
    if (!slot()) slot() = std::make_unique<QtDialogs>();
    return *slot();
}

void setDialogs(std::unique_ptr<Dialogs> impl) {
    slot() = std::move(impl);
}

void setDialogParent(QWidget* parent) {
    parentSlot() = parent;
}
QWidget* dialogParent() {
    return parentSlot().data();
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    return dialogs().msgBox(prompt, style, title);
}

// Cancelling and confirming an empty box look the same here; a caller that must tell them apart
// asks dialogs().inputBox itself.
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return dialogs().inputBox(prompt, title, defaultText).value_or(QString());
}

namespace {

DialogHelp& helpSlot() {
    static DialogHelp help;
    return help;
}

std::function<void(const QString&, int)>& helpOpener() {
    static std::function<void(const QString&, int)> opener;
    return opener;
}

} // namespace

// m_saved takes the old help before the body overwrites it. When a box with topic 10 opens one
// with topic 20, the inner scope's end puts 10 back, so scopes must end in reverse order, as
// locals do.
DialogHelpScope::DialogHelpScope(const DialogHelp& help) : m_saved(helpSlot()) {
    helpSlot() = help;
}

DialogHelpScope::~DialogHelpScope() {
    helpSlot() = m_saved;
}

int MsgBox(const QString& prompt, int style, const QString& title, const DialogHelp& help) {
    const DialogHelpScope scope(help);
    return dialogs().msgBox(prompt, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                 const DialogHelp& help) {
    const DialogHelpScope scope(help);
    return dialogs().inputBox(prompt, title, defaultText).value_or(QString());
}

const DialogHelp& dialogHelp() {
    return helpSlot();
}

void setDialogHelpOpener(std::function<void(const QString& file, int topic)> opener) {
    helpOpener() = std::move(opener);
}

void dialogHelpOpen() {
    // A copy, since the opener may show a box of its own and change the slot while it runs.
    const DialogHelp help = helpSlot();
    if (help.topic > 0 && helpOpener()) helpOpener()(help.file, help.topic);
}

// Parts come in pairs of description and patterns: "Text (*.txt)|*.txt|Bilder|*.bmp;*.gif" becomes
// "Text (*.txt);;Bilder (*.bmp *.gif)".
QString toQtFilter(const QString& runtimeFilter) {
    if (runtimeFilter.isEmpty()) return {};
    const QStringList parts = runtimeFilter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        QString name = parts.at(i);
        // The description often repeats the patterns already: keep Qt's form "Name (patterns)".
        if (!name.contains(u'(')) name += QStringLiteral(" (") + patterns + u')';
        out << name;
    }
    // An odd count leaves a last part without patterns, which passes unchanged; the empty part
    // after a closing "|" is dropped.
    if (parts.size() % 2 == 1 && !parts.last().isEmpty()) out << parts.last();
    return out.join(QStringLiteral(";;"));
}

std::optional<FontChoice> Dialogs::pickFontWithColor(const FontChoice& initial, const QString& title) {
    const std::optional<QFont> font = pickFont(initial.font, title);
    if (!font) return std::nullopt;
    const std::optional<QColor> color = pickColor(initial.color, title + QStringLiteral(" - Farbe"));
    return FontChoice{*font, color.value_or(initial.color)};
}
