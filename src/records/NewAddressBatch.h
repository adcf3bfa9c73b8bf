#pragma once
// New addresses in one go, for the imports that add many: each gets what the
// new-address command gives an address (with Shift held the file's defaults
// "Vorgabe_nn" in the boxes the user can edit, created and changed today,
// the next index) and the import's values on top, as the command followed
// by the import's join would leave it. Only the window's work is done once
// for the batch instead of once per address: Shift is read once, one undo
// snapshot is taken before the first address, the index counter is stored
// once at the end, and the lines go into the list in one change, after
// which the last one is the current address.
#include "records/AddressIndex.h"
#include "records/RecordLine.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class NewAddressBatch {
public:
    NewAddressBatch();
    ~NewAddressBatch();
    NewAddressBatch(const NewAddressBatch&) = delete;
    NewAddressBatch& operator=(const NewAddressBatch&) = delete;

    // False once the list with the pending addresses is full.
    bool room() const;
    // The next address's fields as the new-address command leaves them,
    // index included. Throws what AddressIndexBatch::next throws.
    RecordFieldArray fresh();
    // Joins the fields as the window's join does (date mode 0 sets the
    // changed-on date, 1 leaves it) and keeps the line for finish().
    void add(RecordFieldArray fields, int dateMode);
    int count() const { return int(m_lines.size()); }

    struct Result {
        int added = 0;
        // The index counter could not be stored (the VbError's number and
        // text); the addresses are in the list all the same.
        std::optional<QString> indexFailure;
    };
    // The pending lines into the list, the last one current and shown; the
    // index counter stored. Once; the destructor does it when not called.
    Result finish();

    // What an import adds to the batch's loop: the values of item n into its
    // fresh address, what follows each item (true stops the batch there:
    // Escape) and what comes once the batch is finished, before any message
    // (the window taking input again). Both may be empty.
    struct Import {
        std::function<void(int n, RecordFieldArray& fields)> fill;
        std::function<bool(int done)> afterEach;
        std::function<void()> finished;
    };
    // The whole loop of an import: for n = 1 .. count a fresh address filled
    // by the import and joined with `dateMode`, until the last item, a stop
    // or a full list. A full list and a counter that could not be read or
    // stored are said once, under `title`. The number of addresses added.
    static int addEach(int count, int dateMode, const QString& title, const Import& steps);

private:
    AddressIndexBatch m_indexes;
    QStringList m_lines;
    RecordFieldArray m_template;
    QString m_today;
    int m_room = 0;
    bool m_finished = false;
};
