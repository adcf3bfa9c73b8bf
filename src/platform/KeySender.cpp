#include "platform/KeySender.h"

namespace {

class NoKeys : public KeySender {
public:
    bool send(qint64, const QString&) override { return false; }
    QString unavailableReason() const override {
        return QStringLiteral(
            "Auf diesem Desktop können keine Tastenanschläge an andere Programme gesendet werden.");
    }
};

KeySender* s_installed = nullptr;

} // namespace

KeySender& keySender() {
    static NoKeys none;
    return s_installed ? *s_installed : none;
}

void setKeySender(KeySender* sender) {
    s_installed = sender;
}
