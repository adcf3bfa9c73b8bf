#pragma once
// One PDF of several print jobs cut into one whole PDF per job. Painting many
// sheets into one document embeds each font once; the jobs then share it, and
// every job still stands alone (its pages, their resources, the font, an
// information dictionary, a cross-reference table of its own).
//
// Reads only what the program's own PDF engine writes: a cross-reference
// table with the offset of every object and a flat page tree.
#include <QByteArray>

#include <vector>

// `pages[i]` is the number of pages of job i, in order; together they must be
// the document's pages. Empty when the document is not one it can cut.
std::vector<QByteArray> PdfSplit(const QByteArray& pdf, const std::vector<int>& pages);
