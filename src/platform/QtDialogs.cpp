#include "QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <vector>

namespace {

QString titleOr(const QString& title) {
    return title.isEmpty() ? QApplication::applicationName() : title;
}

struct ButtonSpec {
    QString caption;
    int result;
    QMessageBox::ButtonRole role;
};

std::vector<ButtonSpec> buttonsFor(int set) {
    using R = QMessageBox::ButtonRole;
    switch (set) {
    case vbOKCancel:
        return {{QStringLiteral("OK"), vbOK, R::AcceptRole},
                {QStringLiteral("Abbrechen"), vbCancel, R::RejectRole}};
    case vbAbortRetryIgnore:
        return {{QStringLiteral("Abbrechen"), vbAbort, R::RejectRole},
                {QStringLiteral("Wiederholen"), vbRetry, R::AcceptRole},
                {QStringLiteral("Ignorieren"), vbIgnore, R::AcceptRole}};
    case vbYesNoCancel:
        return {{QStringLiteral("Ja"), vbYes, R::YesRole},
                {QStringLiteral("Nein"), vbNo, R::NoRole},
                {QStringLiteral("Abbrechen"), vbCancel, R::RejectRole}};
    case vbYesNo:
        return {{QStringLiteral("Ja"), vbYes, R::YesRole}, {QStringLiteral("Nein"), vbNo, R::NoRole}};
    case vbRetryCancel:
        return {{QStringLiteral("Wiederholen"), vbRetry, R::AcceptRole},
                {QStringLiteral("Abbrechen"), vbCancel, R::RejectRole}};
    default:
        return {{QStringLiteral("OK"), vbOK, R::AcceptRole}};
    }
}

} // namespace

int QtDialogs::msgBox(const QString& prompt, int style, const QString& title) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(titleOr(title));
    box.setText(prompt);
    switch (style & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    const auto specs = buttonsFor(style & 0x7);
    std::vector<QPushButton*> buttons;
    for (const auto& s : specs)
        buttons.push_back(box.addButton(s.caption, s.role));
    const int defaultIndex = (style & 0x300) >> 8;
    if (defaultIndex < int(buttons.size())) box.setDefaultButton(buttons[defaultIndex]);
    // Escape answers as the runtime does: Cancel where there is one, else the only button.
    for (size_t i = 0; i < specs.size(); ++i)
        if (specs[i].result == vbCancel || specs.size() == 1) box.setEscapeButton(buttons[i]);
    if (style & vbSystemModal) box.setWindowModality(Qt::ApplicationModal);
    // The help button shows the topic and leaves the question open.
    QPushButton* help =
        dialogHelp().topic > 0 ? box.addButton(QStringLiteral("Hilfe"), QMessageBox::HelpRole) : nullptr;
    box.exec();
    while (help && box.clickedButton() == help) {
        dialogHelpOpen();
        box.exec();
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return specs[i].result;
    return specs.size() == 1 ? specs[0].result : vbCancel;
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultText) {
    QInputDialog dlg(dialogParent());
    dlg.setWindowTitle(titleOr(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (dialogHelp().topic > 0)
        if (auto* buttons = dlg.findChild<QDialogButtonBox*>()) {
            buttons->addButton(QStringLiteral("Hilfe"), QDialogButtonBox::HelpRole);
            QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dlg, [] { dialogHelpOpen(); });
        }
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.textValue();
}

namespace {

QString startPath(const FileDialogRequest& r) {
    if (r.fileName.isEmpty()) return r.initialDir;
    if (r.initialDir.isEmpty()) return r.fileName;
    return QDir(r.initialDir).filePath(r.fileName);
}

QString selectedFilter(const FileDialogRequest& r) {
    const QStringList filters = toQtFilter(r.filter).split(QStringLiteral(";;"));
    const int i = r.filterIndex - 1;
    return (i >= 0 && i < filters.size()) ? filters.at(i) : QString();
}

} // namespace

std::optional<QString> QtDialogs::openFile(const FileDialogRequest& r) {
    QString sel = selectedFilter(r);
    const QString path =
        QFileDialog::getOpenFileName(dialogParent(), r.title, startPath(r), toQtFilter(r.filter), &sel);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QStringList> QtDialogs::openFiles(const FileDialogRequest& r) {
    QString sel = selectedFilter(r);
    const QStringList paths =
        QFileDialog::getOpenFileNames(dialogParent(), r.title, startPath(r), toQtFilter(r.filter), &sel);
    if (paths.isEmpty()) return std::nullopt;
    return paths;
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest& r) {
    QString sel = selectedFilter(r);
    const QFileDialog::Options options =
        r.askReplace ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    if (!r.defaultSuffix.isEmpty()) {
        QFileDialog dialog(dialogParent(), r.title, startPath(r), toQtFilter(r.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOptions(options);
        dialog.setDefaultSuffix(r.defaultSuffix);
        if (!sel.isEmpty()) dialog.selectNameFilter(sel);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().first();
    }
    const QString path = QFileDialog::getSaveFileName(dialogParent(), r.title, startPath(r),
                                                      toQtFilter(r.filter), &sel, options);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::pickFolder(const QString& title, const QString& initialDir) {
    const QString dir = QFileDialog::getExistingDirectory(dialogParent(), title, initialDir);
    if (dir.isEmpty()) return std::nullopt;
    return dir;
}

std::optional<QFont> QtDialogs::pickFont(const QFont& initial, const QString& title) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, dialogParent(), title);
    if (!ok) return std::nullopt;
    return f;
}

std::optional<QColor> QtDialogs::pickColor(const QColor& initial, const QString& title) {
    const QColor c = QColorDialog::getColor(initial, dialogParent(), title);
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<PrintSetupResult> QtDialogs::printSetup(const QString& title) {
    QPrinter printer;
    QPrintDialog dlg(&printer, dialogParent());
    dlg.setWindowTitle(titleOr(title));
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    PrintSetupResult r;
    r.printerName = printer.printerName();
    r.copies = printer.copyCount();
    r.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    return r;
}
