#pragma once
// Points the run's folders at folders of a test and puts them back as they
// were when the redirect ends, so that no test writes into the folders of
// another or into the binary's own.
#include "env/Folders.h"

#include <QByteArray>
#include <QString>

#include <optional>

class FolderRedirect {
public:
    FolderRedirect();
    ~FolderRedirect();
    FolderRedirect(const FolderRedirect&) = delete;
    FolderRedirect& operator=(const FolderRedirect&) = delete;

    // Every folder beneath root, as a run with folders of its own has them:
    // prg, cfg, dat (or the given data folder) and tmp; the debug log and the
    // copy of the data folder's name go with the data folder, no /OrdnerDat=.
    void under(const QString& root, const QString& dataFolder = {});
    // One folder, the others as they are.
    void data(const QString& folder);
    void config(const QString& folder);
    void program(const QString& folder);
    void temp(const QString& folder);
    // No folder decided and the XDG homes at root/config and root/data, the
    // command line without words: the next INI access sets the folders up
    // there, as at a first start.
    void homesUnder(const QString& root);

private:
    void set(QString FolderState::*which, const QString& folder);

    FolderState m_saved;
    bool m_homes = false;
    std::optional<QByteArray> m_configHome, m_dataHome;
};
