#include "Sounds.h"

#include <QApplication>

namespace {

// No audio stack: the system sounds and WAV files all become the bell.
class BeepSounds : public Sounds {
public:
    void play(const QString& nameOrFile) override {
        const QString name = nameOrFile.trimmed();
        const bool known = name.startsWith(QLatin1String("#System"), Qt::CaseInsensitive) ||
                           name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
        // beep() needs a widget application; without one there is nothing to ring.
        if (known && qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
    }
};

std::unique_ptr<Sounds>& slot() {
    static std::unique_ptr<Sounds> impl;
    return impl;
}

} // namespace

Sounds& sounds() {
    if (!slot()) slot() = std::make_unique<BeepSounds>();
    return *slot();
}

void setSounds(std::unique_ptr<Sounds> impl) {
    slot() = std::move(impl);
}
