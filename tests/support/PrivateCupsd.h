#pragma once
// A print system of the test's own: cupsd with its configuration, spool and
// socket in a temporary folder, queues whose PPDs report the printable area
// the test gives, held (paused) so that every job stays in the spool as the
// PDF the program sent. While it runs, this process and its children reach
// it instead of the machine's print system; it is stopped by its PID.
#include <QMarginsF>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class PrivateCupsd {
public:
    struct Queue {
        QString name;
        // The part of the paper the printer cannot print on, in points:
        // what its PPD's ImageableArea leaves free at each edge.
        QMarginsF unprintablePt;
    };
    explicit PrivateCupsd(QList<Queue> queues);
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // False, with why(), when cupsd is not installed or would not start.
    bool start();
    QString why() const { return m_why; }
    void stop();

    QString socketPath() const;
    // The documents of every job received so far, in job order.
    QStringList jobFiles() const;
    // The queue takes new jobs or refuses them, as `cupsaccept`/`cupsreject`
    // set it; false when the server did not do it.
    bool setAccepting(const QString& queue, bool accepting);

private:
    bool writeConfiguration();
    QString path(const QString& name) const;

    QList<Queue> m_queues;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_cupsd;
    QString m_why;
    QByteArray m_oldServer;
    bool m_hadServer = false;
};
