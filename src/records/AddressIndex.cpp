#include "records/AddressIndex.h"

#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/IniWriteFailure.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/FileLock.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString kKey = QStringLiteral("AdressIndex");
const QString kSection = QStringLiteral("Allgemein");

// Read under the lock from the file itself: another user's number of a
// moment ago must count. Empty when the key is missing or emptied.
QString storedText(const QString& file, const QString& section) {
    return IniReadFresh(file, section, kKey, QString());
}

qint64 storedIndex(const QString& stored) {
    // An emptied key counts as never written.
    QString text = Trim(stored);
    if (text.isEmpty()) text = QStringLiteral("2");
    if (!IsNumeric(text)) throw VbError(13, kKey + QStringLiteral(" = ") + text);
    return qint64(Round(Val(text)));
}

constexpr qint64 kWrapAbove = 2147483600;

// The number an index text stands for, read as a leading number is: "12abc"
// is 12. Whatever a text reads as, a new index must not be it.
qint64 indexValue(const QString& text) {
    if (text.isEmpty()) return 0;
    const double value = Val(text);
    if (!std::isfinite(value) || value < 1) return 0;
    // Any index above the counter's range only makes it start again at 1.
    return value > double(kWrapAbove) ? kWrapAbove + 1 : qint64(value);
}

} // namespace

qint64 AddressIndexLargestInFile() {
    qint64 largest = 0;
    for (const QString& line : addressWindow().Liste().items())
        largest = std::max(largest, indexValue(RecordLineField(line, FieldIndex)));
    return largest;
}

QString AddressIndexBatch::programIniPath() {
    return ProgramIniPath.isEmpty() ? DataFolder() + QStringLiteral("/Verzalen.ini") : ProgramIniPath;
}

AddressIndexBatch::AddressIndexBatch() = default;
AddressIndexBatch::~AddressIndexBatch() = default;

void AddressIndexBatch::open() {
    const QString file = programIniPath();
    m_lock = std::make_unique<FileLock>(file + QStringLiteral(".AdressIndex"));
    if (!m_lock->lock(10000)) {
        const QString path = m_lock->lockFilePath();
        m_lock.reset();
        throw VbError(VbError::kPermissionDenied, path);
    }
    m_programText = storedText(file, kSection);
    m_familyText = storedText(QString(), QString());
    // Both values are checked before any is used, as one call checks them.
    const qint64 program = storedIndex(m_programText);
    const qint64 family = storedIndex(m_familyText);
    // A file brought from another data folder or user carries indexes the
    // counter here never handed out: a new one must pass them too.
    m_inFile = AddressIndexLargestInFile();
    m_last = std::max(program, family);
    m_open = true;
}

qint32 AddressIndexBatch::next(qint32 step) {
    if (!m_open) open();
    // After the first number both places hold the same one: the larger plus
    // the step, as a call per address would have left them. The file's own
    // indexes count as handed out.
    qint64 result = std::max(m_last, m_inFile) + step;
    if (result > kWrapAbove && !m_wrapped) {
        // Starting again at 1 must not repeat an index the file carries, nor
        // one this batch has handed out already.
        m_wrapped = true;
        for (const QString& line : addressWindow().Liste().items())
            m_used.insert(indexValue(RecordLineField(line, FieldIndex)));
        m_inFile = 0;
        result = 1;
    }
    if (m_wrapped && step > 0) {
        while (m_used.contains(result))
            ++result;
        if (result > kWrapAbove) result = 1;
        m_used.insert(result);
    }
    m_last = result;
    return qint32(result);
}

void AddressIndexBatch::store() {
    if (!m_open) return;
    m_open = false;
    const QString file = programIniPath();
    const QString text = QString::number(m_last);
    // A look at the counter where both files already hold it writes nothing:
    // rewriting them with what they hold would cost two syncs and no more.
    if (m_programText != text || m_familyText != text) {
        IniWrite(file, kSection, kKey, text);
        IniWrite(QString(), QString(), kKey, text);
        // What another user reads next is what the file holds: confirm it.
        if (IniReadFresh(file, kSection, kKey) != text) {
            m_lock.reset();
            throw VbError(VbError::kPathFileAccess, file);
        }
    }
    m_lock.reset();
}

qint32 AddressIndexNext(qint32 step) {
    AddressIndexBatch batch;
    const qint32 result = batch.next(step);
    batch.store();
    return result;
}

void AddressIndexFailureSay(int added, const QString& error, const QString& title) {
    QString text = QStringLiteral("Der Adressindex konnte nicht in »") + AddressIndexBatch::programIniPath() +
                   QStringLiteral("« gespeichert werden:~") + error + QStringLiteral("~~");
    if (added > 0)
        text +=
            Format(double(added), QStringLiteral("#,##0")) +
            QStringLiteral(" neue Adresse(n) sind in der Liste und werden mit der Adressdatei gespeichert.");
    else
        text += QStringLiteral("Es wurde keine Adresse angelegt.");
    MsgBox(MsgTextFormat(text), vbExclamation + vbOKOnly, title);
}

std::optional<qint32> AddressIndexForNewAddress() {
    try {
        return AddressIndexNext(1);
    } catch (const VbError& error) {
        if (error.number() != VbError::kPermissionDenied && error.number() != VbError::kPathFileAccess) throw;
        IniWriteFailed(error.detail(), kSection, kKey);
        return std::nullopt;
    }
}
