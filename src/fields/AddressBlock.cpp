#include "fields/AddressBlock.h"

#include "env/ini/Ini.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"

QString AddressBlockBuild(int mode) {
    static const QString crlf = QStringLiteral("\r\n");
    const AddressWindow& main = addressWindow();
    const auto field = [&main](int index) { return main.Feld(index).Text(); };
    QString block;

    // Name and town are trimmed as wholes, so blanks inside them stay.
    const QString name = Trim(field(FieldFirstName) + u' ' + field(FieldLastName));
    if (!name.isEmpty()) block += name + crlf;

    const QString supplement = Trim(field(FieldSupplement));
    if (!supplement.isEmpty()) {
        const double place = Val(IniRead({}, {}, QStringLiteral("ZusatzZurAnschrift"), QStringLiteral("0")));
        if (place == 1)
            block += supplement + crlf;
        else if (place == 2)
            block = supplement + crlf + block;
    }

    const QString street = Trim(field(FieldStreet));
    if (!street.isEmpty()) block += street + crlf;

    const QString town = Trim(field(FieldPostcode) + u' ' + field(FieldTown));
    if (!town.isEmpty()) {
        if (mode != 0) block += crlf;
        block += town + crlf;
    }

    const QString country = Trim(field(FieldCountry));
    if (!country.isEmpty()) block += country + crlf;
    return block;
}
