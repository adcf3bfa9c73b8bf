/*
 * Writes an order's choices as one text line and, for the cost estimate, searches such a line for
 * its tokens again. The two sides are tied only by spelling: OrderCodeBuild writes "Werb:Tasse",
 * OrderExpensesEstimate lower-cases the line and looks for "werb:tasse". A token spelt differently
 * is not reported; the estimate then keeps the value it had before that test.
 */
#include "office/OrderCode.h"

#include "common/MessageText.h"
#include "platform/VbRuntime.h"

QString OrderCodeBuild(const OrderChoices& c) {
    QString code = Format(c.day, QStringLiteral("dd.mm.yyyy")) + QStringLiteral(" +") + c.orderNumber + u' ';
    for (const QString& tag : c.articles)
        code += tag + u';';
    // Drops the last ";" (or, with no article, the blank after the number) and
    // puts one blank back.
    code.chop(1);
    code += u' ';
    if (!c.mediumTag.isEmpty()) code += c.mediumTag + u' ';
    for (const QString& tag : c.paymentTags)
        code += tag + u' ';
    if (!c.giveAway.isEmpty()) code += QStringLiteral("Werb:") + c.giveAway + u' ';
    if (c.quantity != 1) code += QStringLiteral("Anz:") + QString::number(c.quantity) + u' ';
    // An empty payment tag adds just its blank, which leaves two blanks in a row; they are merged
    // here.
    return ReplaceAll(Trim(code), QStringLiteral("  "), QStringLiteral(" "));
}

float OrderExpensesEstimate(const QString& orderCode, float income) {
    const QString code = LCase(orderCode);
    const auto has = [&code](const char* token) { return code.contains(QLatin1String(token)); };
    float medium = 0.0f, carriage = 0.55f, fee = 0.21f;
    struct Row {
        const char* token;
        float medium, carriage, fee;
    };
    static const Row rows[] = {
        {"%email", 0.0f, 0.01f, 0.0f},
        {"%fax", 0.0f, 0.13f, 0.0f},
        {"%post", 0.0f, 0.55f, 0.21f},
        {"%cd", 1.10f, 1.44f, 0.21f},
    };
    // There is no break, so the last matching row wins: a code with both "%post" and "%cd" gets
    // 1.10, 1.44 and 0.21. With no match the starting values stay, the same as for "%post".
    for (const Row& row : rows)
        if (has(row.token)) {
            medium = row.medium;
            carriage = row.carriage;
            fee = row.fee;
        }
    if (has("$:nn")) carriage = 3.82f;
    if (has("$:last")) fee = fee + 0.01f;
    // Comes after the "$:nn" test because it adds to the carriage: 100 of income with "%email"
    // gives 28.2 + 0.01 = 28.21.
    if (has("$:shareit")) carriage = income * 28.2f / 100.0f + carriage;
    float giveAway = 0.0f;
    if (has("werb:kuli")) giveAway = 0.53f;
    if (has("werb:tasse")) giveAway = 5.57f;
    if (has("werb:cdtasche")) giveAway = 2.81f;
    const float sum = medium + carriage + fee;
    return -(giveAway + sum);
}

QString InvoiceTypeBuild(const QStringList& articles, bool postPlusCd) {
    QString type;
    if (!articles.isEmpty()) type = articles.join(QStringLiteral(", ")) + QStringLiteral("-Lizenz");
    if (postPlusCd) type += type.isEmpty() ? QStringLiteral("CD-ROM") : QStringLiteral(" plus CD-ROM");
    return type;
}

float OrderAmountParse(const QString& text) {
    return float(Val(QString(text).replace(u',', u'.')));
}
