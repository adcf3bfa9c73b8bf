// The cut of one PDF into one PDF per job. It reads only what the program's
// own PDF engine writes, but a damaged or unexpected document (a date or a
// length where it looks for a number, an offset past the end) must give
// nothing, never a crash or a job of the wrong count. The first byte tells
// how the pages are shared out: its low two bits are the number of jobs less
// one, the next bits each job's pages.
#include "FuzzSupport.h"

#include "platform/PdfSplit.h"

#include <vector>

using fuzz::invariant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int jobs = (data[0] & 3) + 1;
    std::vector<int> pages;
    for (int i = 0; i < jobs; ++i)
        pages.push_back(((data[0] >> (2 + i)) & 1) + (i == 0 ? 1 : 0));
    const QByteArray pdf = fuzz::bytes(data + 1, size - 1);
    const std::vector<QByteArray> cut = PdfSplit(pdf, pages);
    invariant(cut.empty() || cut.size() == pages.size(), "one document per job, or none");
    for (const QByteArray& job : cut)
        invariant(job.startsWith("%PDF"), "each job is a PDF of its own");
    return 0;
}
