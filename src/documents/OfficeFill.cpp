/*
 * Fills placeholders in a zipped office document by rewriting single XML parts of it with libzip.
 * The two public functions choose a part filler by file extension and hand it to fillInPlace,
 * which copies the document, reads the transfer values, runs the filler on the copy and then puts
 * the copy in the document's place. Steps that go wrong throw Failure, which fillInPlace turns
 * into a debug line, the removal of the copy and the result false.
 */
#include "documents/OfficeFill.h"

#include "documents/OfficeXml.h"
#include "documents/TransferLines.h"
#include "env/DebugLog.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <functional>
#include <list>
#include <map>

namespace {

// Thrown by the helpers below and caught in fillInPlace; stage is the German word that completes
// "Fehler beim ..." in the debug line.
struct Failure {
    QString stage;
};

// Owns one open zip handle. Changes stay pending in libzip until close(); an Archive destroyed
// before that, as when a filler throws, discards them.
class Archive {
public:
    explicit Archive(const QString& path) {
        int error = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), 0, &error);
        if (!m_zip) throw Failure{QStringLiteral("Öffnen")};
    }
    ~Archive() {
        if (m_zip) zip_discard(m_zip);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool has(const QString& name) const { return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0; }
    // A missing part gives empty data, which lets callers treat a part as optional; a part that
    // exists but cannot be read in full throws.
    QByteArray read(const QString& name) const {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), 0);
        if (index < 0) return {};
        zip_stat_t st;
        if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0) throw Failure{QStringLiteral("Lesen")};
        zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!file) throw Failure{QStringLiteral("Lesen")};
        QByteArray data(qsizetype(st.size), '\0');
        const zip_int64_t got = zip_fread(file, data.data(), st.size);
        zip_fclose(file);
        if (got != zip_int64_t(st.size)) throw Failure{QStringLiteral("Lesen")};
        return data;
    }
    void replace(const QString& name, const QByteArray& data) {
        // libzip does not copy the buffer (last argument 0) and reads it at zip_close, so the data
        // has to live in m_buffers until then.
        m_buffers.push_back(data);
        const QByteArray& kept = m_buffers.back();
        zip_source_t* source = zip_source_buffer(m_zip, kept.constData(), zip_uint64_t(kept.size()), 0);
        if (!source) throw Failure{QStringLiteral("Schreiben")};
        if (zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // Only a failed zip_file_add leaves the source with the caller; after success the
            // archive owns it.
            zip_source_free(source);
            throw Failure{QStringLiteral("Schreiben")};
        }
    }
    void close() {
        // A failed zip_close leaves the handle open, so m_zip is cleared only after success and
        // the destructor discards it otherwise.
        if (zip_close(m_zip) != 0) throw Failure{QStringLiteral("Speichern")};
        m_zip = nullptr;
    }

private:
    zip_t* m_zip = nullptr;
    std::list<QByteArray> m_buffers;
};

using PartsFill = std::function<void(Archive&, const TransferLines&)>;

// Fills a copy and puts it in the document's place only when all went well.
bool fillInPlace(const QString& path, const QString& transferIniPath, const QString& tag,
                 const PartsFill& fillParts) {
    DebugLog(tag + QStringLiteral(" Öffnen"));
    QString copy;
    try {
        {
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly)) throw Failure{QStringLiteral("Öffnen")};
            // The copy stands in the document's own folder, beside the file it will replace.
            // Auto-removal is off because the copy must outlive this block; its name is stored
            // right after opening so that a later failure can delete it.
            QTemporaryFile temp(QFileInfo(path).absolutePath() + QStringLiteral("/.Verzalen-XXXXXX.tmp"));
            temp.setAutoRemove(false);
            if (!temp.open()) throw Failure{QStringLiteral("Kopie anlegen")};
            copy = temp.fileName();
            // The filled document keeps the permissions the copy had.
            temp.setPermissions(source.permissions());
            const QByteArray data = source.readAll();
            if (temp.write(data) != data.size() || !temp.flush())
                throw Failure{QStringLiteral("Kopie anlegen")};
        }
        DebugLog(tag + QStringLiteral(" Felder lesen"));
        TransferLines lines;
        // The outer catch knows only Failure: a VbError from reading the values is turned into one
        // here, or the copy would be left behind.
        try {
            if (transferIniPath.isEmpty()) throw Failure{QStringLiteral("Felder lesen")};
            lines = TransferLinesParse(textfile::readAll(transferIniPath));
        } catch (const VbError&) {
            throw Failure{QStringLiteral("Felder lesen")};
        }
        {
            Archive archive(copy);
            fillParts(archive, lines);
            archive.close();
        }
        DebugLog(tag + QStringLiteral(" Speichern"));
        if (!FileReplace(copy, path)) throw Failure{QStringLiteral("Speichern")};
        return true;
    } catch (const Failure& failure) {
        DebugLog(tag + QStringLiteral(" Fehler beim ") + failure.stage + QStringLiteral(": ") + path);
        if (!copy.isEmpty()) QFile::remove(copy);
        return false;
    }
}

void partFill(Archive& archive, const QString& part, OfficeXmlKind kind, const TransferLines& lines) {
    if (!archive.has(part)) throw Failure{QStringLiteral("Lesen")};
    const QByteArray xml = archive.read(part);
    const QByteArray filled = OfficeXmlFill(xml, kind, lines);
    // Unchanged XML is not written back; a document without placeholders still counts as filled.
    if (filled != xml) archive.replace(part, filled);
}

void openSheetFill(Archive& archive, const TransferLines& lines) {
    const QString part = QStringLiteral("content.xml");
    if (!archive.has(part)) throw Failure{QStringLiteral("Lesen")};
    const QByteArray content = archive.read(part);
    // A missing settings.xml reads as empty, and the first table is taken then. The range is in
    // bytes, matching the QByteArray cuts below.
    const XmlRange table = OpenSheetActiveTable(content, archive.read(QStringLiteral("settings.xml")));
    if (table.length == 0) return;
    const QByteArray filled =
        OfficeXmlFill(content.mid(table.start, table.length), OfficeXmlKind::OpenText, lines);
    if (filled == content.mid(table.start, table.length)) return;
    archive.replace(part, content.left(table.start) + filled + content.mid(table.start + table.length));
}

void workbookFill(Archive& archive, const TransferLines& lines) {
    const QString sheet = WorkbookActiveSheetPart(archive.read(QStringLiteral("xl/workbook.xml")),
                                                  archive.read(QStringLiteral("xl/_rels/workbook.xml.rels")));
    if (sheet.isEmpty() || !archive.has(sheet)) throw Failure{QStringLiteral("Lesen")};
    const QByteArray xml = archive.read(sheet);
    // Without xl/sharedStrings.xml the list of shared strings is empty and only inline strings can
    // change.
    const QByteArray filled = SheetXmlFill(xml, archive.read(QStringLiteral("xl/sharedStrings.xml")), lines);
    if (filled != xml) archive.replace(sheet, filled);
}

QString extensionOf(const QString& path) {
    // Lower case, so "Brief.DOCX" gives "docx" and matches the comparisons below.
    return QFileInfo(path).suffix().toLower();
}

} // namespace

bool WordPlaceholdersReplace(const QString& documentPath, const QString& transferIniPath) {
    const QString ext = extensionOf(documentPath);
    const QString tag = QStringLiteral("Platzhalter.Doc");
    if (ext == u"docx" || ext == u"docm" || ext == u"dotx")
        return fillInPlace(documentPath, transferIniPath, tag, [](Archive& a, const TransferLines& lines) {
            partFill(a, QStringLiteral("word/document.xml"), OfficeXmlKind::WordText, lines);
        });
    if (ext == u"odt" || ext == u"ott")
        return fillInPlace(documentPath, transferIniPath, tag, [](Archive& a, const TransferLines& lines) {
            partFill(a, QStringLiteral("content.xml"), OfficeXmlKind::OpenText, lines);
        });
    DebugLog(tag + QStringLiteral(" nicht möglich für ") + documentPath);
    return false;
}

bool ExcelPlaceholdersReplace(const QString& workbookPath, const QString& transferIniPath) {
    const QString ext = extensionOf(workbookPath);
    const QString tag = QStringLiteral("Platzhalter.Xls");
    if (ext == u"xlsx" || ext == u"xlsm" || ext == u"xltx")
        return fillInPlace(workbookPath, transferIniPath, tag, workbookFill);
    if (ext == u"ods" || ext == u"ots") return fillInPlace(workbookPath, transferIniPath, tag, openSheetFill);
    DebugLog(tag + QStringLiteral(" nicht möglich für ") + workbookPath);
    return false;
}
