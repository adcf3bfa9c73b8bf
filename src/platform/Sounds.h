#pragma once
// Sounds by name ("#SystemHand", "#SystemExclamation", "#SystemAsterisk",
// "#SystemQuestion") or WAV file path. Default: a beep; tests record.
#include <QString>
#include <QStringList>

#include <memory>

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void play(const QString& nameOrFile) = 0;
};

Sounds& sounds();
void setSounds(std::unique_ptr<Sounds> impl);

class RecordingSounds : public Sounds {
public:
    void play(const QString& nameOrFile) override { played << nameOrFile; }
    QStringList played;
};
