#include "PrinterCupsJobs.h"

#include <cups/cups.h>

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

QString CupsJobSubmit(const CupsJob& job) {
    std::vector<cups_option_t> options;
    options.reserve(job.options.size());
    for (const auto& [name, value] : job.options)
        options.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    // One Print-Job request with the document in it: the spooler handles one
    // request per job instead of creating the job and then taking its
    // document in a second one, and a job it refuses is never made.
    const QByteArray resource = "/printers/" + job.queue;
    const QByteArray uri = "ipp://localhost" + resource;
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.title.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    cupsEncodeOptions2(request, int(options.size()), options.data(), IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, int(options.size()), options.data(), IPP_TAG_JOB);
    // The document from memory through a file of memory: no temporary file
    // is left behind by a failure.
    const int fd = memfd_create("verzalen-job", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, job.pdf.constData(), size_t(job.pdf.size())) != job.pdf.size() ||
        ::lseek(fd, 0, SEEK_SET) != 0) {
        if (fd >= 0) ::close(fd);
        ippDelete(request);
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    // Takes the request.
    ipp_t* response = cupsDoIORequest(CUPS_HTTP_DEFAULT, request, resource.constData(), fd, -1);
    ::close(fd);
    const bool accepted = response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING &&
                          ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
    ippDelete(response);
    if (accepted) return {};
    const QString why = QString::fromUtf8(cupsLastErrorString());
    return why.isEmpty() ? QStringLiteral("Auftrag nicht angenommen") : why;
}

CupsJobSender::CupsJobSender()
    : m_worker(1, [](std::vector<CupsJob>& jobs) {
          QStringList failed;
          for (const CupsJob& job : jobs) {
              const QString why = CupsJobSubmit(job);
              if (!why.isEmpty()) failed << why;
          }
          return failed;
      }) {}
