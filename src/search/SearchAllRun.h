#pragma once
// Reading the sources of "Was könnte das sein?" line by line and reporting
// every line that matches.
#include "search/SearchAllRules.h"

#include <functional>

struct SearchRunContext {
    QString dataFolder;
    QString openFile;    // never read from disk for the folder sources
    QStringList records; // the open record list
};

// heading, hit text, the record's row for hits of the open list (else -1);
// returns false once no further hit is taken.
using SearchHitSink = std::function<bool(const QString& heading, const QString& text, int record)>;

// Searches one source. Files that cannot be read are added to `unreadable`.
// Returns false when the sink took no more hits.
bool SearchSourceRun(const SearchSource& source, const SearchMatcher& matcher,
                     const SearchRunContext& context, const SearchHitSink& hit, QStringList& unreadable);
