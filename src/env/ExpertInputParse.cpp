#include "env/ExpertSettings.h"

#include "platform/VbRuntime.h"

ExpertInput ExpertInputParse(const QString& typed) {
    ExpertInput in;
    in.input = Trim(typed);
    if (in.input.isEmpty()) return in;
    static const struct {
        const char* word;
        ExpertInput::Kind kind;
    } words[] = {
        {"-r", ExpertInput::Kind::WriteProtectOff},    {"+shopping", ExpertInput::Kind::ShoppingOn},
        {"-shopping", ExpertInput::Kind::ShoppingOff}, {"+debug", ExpertInput::Kind::DebugOn},
        {"-debug", ExpertInput::Kind::DebugOff},       {"schreibtest", ExpertInput::Kind::WriteTest},
    };
    const QString lower = LCase(in.input);
    for (const auto& w : words) {
        if (lower == QLatin1String(w.word)) {
            in.kind = w.kind;
            return in;
        }
    }
    QString rest = in.input + QStringLiteral(";;;;;");
    QString* fields[] = {&in.file, &in.section, &in.key, &in.value};
    for (QString* field : fields) {
        const int cut = rest.indexOf(u';');
        *field = rest.left(cut);
        rest = rest.mid(cut + 1);
    }
    in.kind = in.key.isEmpty() ? ExpertInput::Kind::Rejected : ExpertInput::Kind::IniLine;
    return in;
}
