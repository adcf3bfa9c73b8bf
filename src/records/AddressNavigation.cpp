#include "AddressNavigation.h"
#include "records/RecordDisplay.h"

#include "AddressListUndo.h"
#include "RecordList.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "platform/Sounds.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"

#include <exception>
#include <vector>

int AddressSelect(int target, bool keepSelection) {
    WaitCursor wait;
    RecordList& liste = addressWindow().Liste();
    if (target < -1) target = -1;
    if (target > liste.ListCount() - 1) target = liste.ListCount() - 1;
    liste.setListIndex(target);
    if (!keepSelection) {
        // Past the last mark nothing changes: a walk through a long list
        // selects one address after the other at the cost of one.
        for (int i = 0; i < liste.ListCount() && liste.SelCount() > 0; ++i)
            liste.setSelected(i, false);
    }
    if (target >= 0) liste.setSelected(target, true);
    return target;
}

void SelectionFirstShow() {
    SelectionRunning = 0;
    AddressWindow& main = addressWindow();
    RecordList& liste = main.Liste();
    int target = liste.ListIndex();
    for (int i = liste.ListCount() - 1; i >= 0; --i)
        if (liste.Selected(i)) target = i;
    liste.setListIndex(target);
    Satz_Zerlegen();
}

void Blättern(int movePos, int moveModus) {
    AddressWindow& w = addressWindow();
    FieldBoxesTakeOver();
    AddressListUndo(0);
    RecordList& liste = w.Liste();
    const int c = liste.ListIndex();
    const int n = liste.ListCount();
    if (moveModus == 0) {
        switch (movePos) {
        case -2:
            AddressSelect(0, false);
            break;
        case -1:
            AddressSelect(qMax(0, c - 1), false);
            break;
        case 1:
            AddressSelect(qMin(n - 1, c + 1), false);
            break;
        case 2:
            AddressSelect(n - 1, false);
            break;
        default:
            return;
        }
        Satz_Zerlegen();
    } else if (moveModus == 1) {
        int target = c;
        switch (movePos) {
        case -2:
            for (int i = n - 1; i >= 0; --i)
                if (liste.Selected(i)) target = i;
            break;
        case -1:
            for (int i = c - 1; i >= 0; --i)
                if (liste.Selected(i)) {
                    target = i;
                    break;
                }
            break;
        case 1:
            for (int i = c + 1; i <= n - 1; ++i)
                if (liste.Selected(i)) {
                    target = i;
                    break;
                }
            break;
        case 2:
            for (int i = 0; i <= n - 1; ++i)
                if (liste.Selected(i)) target = i;
            break;
        default:
            return;
        }
        AddressSelect(target, true);
        Satz_Zerlegen();
    }
}

namespace {

// The runtime's lower case of every character, so that a plain pattern can be
// searched without lowering each line first.
const std::vector<char16_t>& lowerTable() {
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(0x10000);
        QString all(0x10000, Qt::Uninitialized);
        for (int c = 0; c < 0x10000; ++c)
            all[c] = QChar(char16_t(c));
        const QString lowered = LCase(all);
        for (int c = 0; c < 0x10000; ++c)
            t[c] = lowered[c].unicode();
        return t;
    }();
    return table;
}

// Whether the lowered text contains the (already lowered) needle.
bool containsLowered(const QString& text, const QString& needle, const std::vector<char16_t>& lower) {
    const qsizetype n = text.size(), m = needle.size();
    if (m == 0) return true;
    const char16_t* t = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* p = reinterpret_cast<const char16_t*>(needle.constData());
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (lower[t[i]] != p[0]) continue;
        qsizetype k = 1;
        while (k < m && lower[t[i + k]] == p[k])
            ++k;
        if (k == m) return true;
    }
    return false;
}

} // namespace

int AddressFindLike(const QString& pattern, bool includeCurrent) {
    QString p = LCase(pattern);
    if (!p.startsWith(QLatin1Char('*'))) p.prepend(QLatin1Char('*'));
    if (!p.endsWith(QLatin1Char('*'))) p.append(QLatin1Char('*'));
    const RecordList& liste = addressWindow().Liste();
    const int current = liste.ListIndex();
    const QStringList& items = liste.items();
    // "*text*" without other pattern characters is a plain search for the text.
    const QString inner = p.size() >= 2 ? p.mid(1, p.size() - 2) : QString();
    const bool plain = p.size() >= 2 && !inner.contains(QLatin1Char('*')) &&
                       !inner.contains(QLatin1Char('?')) && !inner.contains(QLatin1Char('#')) &&
                       !inner.contains(QLatin1Char('['));
    const std::vector<char16_t>& lower = lowerTable();
    int result = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (!includeCurrent && i == current) continue;
        const bool match = plain ? containsLowered(items[i], inner, lower) : Like(LCase(items[i]), p);
        if (match) result = i;
    }
    return result;
}

void AddressFindByIndex(const QVariant& index) {
    WaitCursor wait;
    AddressWindow& main = addressWindow();
    RecordList& liste = main.Liste();
    StatusBarPanels& bar = main.StatusBar();
    // A step that fails is skipped (and noted in the debug log); the search goes on.
    StepRunner steps(QStringLiteral("AddressFindByIndex"), StepRunner::Mode::Quiet);
    QString k;
    steps.step(1, [&] { k = Format(Val(index.toString()), QStringLiteral("0")); });
    steps.step(2, [&] { bar.panel(QStringLiteral("Status")).setText(QStringLiteral("Suche Index #") + k); });
    const QString needle = FieldSeparator + k + FieldSeparator;
    int position = liste.ListIndex();
    int hit = -1;
    steps.step(3, [&] {
        const int n = liste.ListCount();
        for (int tested = 1; tested <= n; ++tested) {
            position = position + 1 > n - 1 ? 0 : position + 1;
            if (liste.items().at(position).contains(needle)) {
                hit = position;
                break;
            }
        }
    });
    if (hit < 0) {
        steps.step(4, [&] {
            bar.panel(QStringLiteral("Status"))
                .setText(QStringLiteral("Index #") + k + QStringLiteral(" nicht gefunden"));
        });
        steps.step(5, [&] { sounds().play(ProgramFolder() + QStringLiteral("/Sgn_No.Wav")); });
        return;
    }
    steps.step(6, [&] { AddressSelect(hit, false); });
    steps.step(7, [&] {
        bar.panel(QStringLiteral("Status")).setText(QStringLiteral("Bereit"));
        bar.refresh();
    });
    steps.step(8, [&] { sounds().play(ProgramFolder() + QStringLiteral("/Sgn_Jo.Wav")); });
}
